#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}

// The chapter intro, the screen object of the scene "NewChapteb" (never pushed): the chapter's
// background, its boss standing as a picture and a pulsing Open button that starts the level the
// continue rule picks. It is also the first screen after start-up until the first game is set up.
// References are set in the scene.
class NewChaptebPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Open;
    // The shown boss takes this object's local scale and rotation.
    eng::Handle<eng::GameObject> BossPos;
    eng::Handle<eng::GameObject> BossParent;
    // The title, scaled in.
    eng::Handle<eng::GameObject> WenZi;
    eng::Handle<eng::SpriteRenderer> BackGround;
    // The Open button's pulse runs between these scales.
    eng::Vec3 startscale{0.87f, 0.87f, 1.0f};
    eng::Vec3 endscale{1.3f, 1.3f, 1.0f};

    // Enter and exit are the base's pop-in and shrink; they never run, the screen is never pushed.

    // The Open button, on the press: the continue rule's chapter steps (no fifth-continue count,
    // no boss test, a drawn 13 plays 14). Every press runs it again.
    void ClickOpen();
    // The pulse: grow to `endscale`, shrink to `startscale`, and grow again a second later.
    void ScaleOpen1();
    void ScaleOpen2();

protected:
    // The intro, once: the analytics of the first start, the background, the boss, the title and
    // the pulse.
    void OnCreate() override;
};
