#pragma once
#include <utility>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
struct Collision2D;
}

// A treasure or key pickup, placed on a reward spot of a box level. A bullet collects it: the
// stored count of its kind and the level's count rise by one, the level offers no pickup again,
// and it blinks and goes. The bullet stays in it, so the level's last shot spent here loses.
class Treasure : public eng::Component {
public:
    enum class ObjType { GoldBox = 0, SilverBox = 1, IronBox = 2, GoldKey = 3, SilverKey = 4, IronKey = 5 };

    ObjType status = ObjType::GoldBox;
    // Start blinking at the next frame.
    bool shanshuo = false;
    // Collected.
    bool isShoot = false;
    // The object whose sprite blinks.
    eng::Handle<eng::GameObject> Object;

    // The two halves of the blink: fade out, then back in, and so on.
    void Hide();
    void Show();
    eng::Routine DelayHide(float time);

private:
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void Collect();

    bool m_blinking = false;
    // The hide after a rocket win has been started (the Part's `c`).
    bool m_hideAfterWin = false;
};

template <> struct eng::EnumNames<Treasure::ObjType> {
    static constexpr bool defined = true;
    static constexpr std::pair<Treasure::ObjType, const char*> names[] = {
        {Treasure::ObjType::GoldBox, "GoldBox"},     {Treasure::ObjType::SilverBox, "SilverBox"},
        {Treasure::ObjType::IronBox, "IronBox"},     {Treasure::ObjType::GoldKey, "GoldKey"},
        {Treasure::ObjType::SilverKey, "SilverKey"}, {Treasure::ObjType::IronKey, "IronKey"}};
};
