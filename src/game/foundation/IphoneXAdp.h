#pragma once
#include "engine/core/Component.h"

// Lowers an element by 78 on a screen at least twice as tall as wide (whole-number ratio), to
// clear the notch of tall phones.
class IphoneXAdp : public eng::Component {
public:
    static constexpr float Shift = 78;

    // The screen's height over its width in whole numbers is 2 or more.
    static bool IsTallScreen(int width, int height);

private:
    void Start() override;
};
