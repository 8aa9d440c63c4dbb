#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ScrollRectMe;

// Cuts its scroll view's coasting short (0.3 s) and notes each stop in the diagnostic log.
class ScrollTest : public eng::Component {
public:
    eng::Handle<ScrollRectMe> scrollRect;

private:
    void Start() override;
};
