#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class Image;
}

// Base of every screen shown by the panel stack. The panel's object has the dim background (an
// image, and with `blackBack` also a button) as its first child, and that child's first child is
// the content, which grows in and shrinks away. A closed panel stays active at scale 0.
//
// Derived panels put their once-per-object set-up in OnCreate, which runs once before their first
// OnEnter (whichever comes first: the object waking, or the stack showing it).
class PanelBase : public eng::Component {
public:
    PanelBase() = default;
    // Copies the content fields only; the copy has not been set up yet.
    PanelBase(const PanelBase& other);

    // A click on the dim background closes the top panel.
    bool blackBack = false;

    // Shown by the stack: the pop-in. Overrides call it (or ToBig) and add their own work.
    virtual void OnEnter();
    // Another panel was pushed over this one, or it is on top again.
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Closed by the stack: the shrink.
    virtual void OnExit();

    // Pop-in, 0.2 s: the panel at scale 1, the content from 0 to 1 (OutBack) while the dim
    // background fades to alpha 210/255.
    void ToBig();
    // Shrink, 0.2 s: the dim background fades out, the content goes to 0 (InBack), and then the
    // panel's object is set to scale 0.
    void ToSmall();

    // The dim background and the content, or null when the object lacks that layout.
    eng::GameObject* DimBackground() const;
    eng::GameObject* Content() const;

    // Runs OnCreate the first time it is called.
    void EnsureCreated();

protected:
    // The panel's set-up, once per object, before its first OnEnter.
    virtual void OnCreate() {}

private:
    void Awake() final;
    eng::Image* DimImage() const;
    void KillPopTweens();

    bool m_created = false;
    // The pop-in's or the shrink's tweens, so that a panel shown again while it shrinks (or
    // closed while it grows) is not finished off by the earlier animation.
    eng::Tween m_fade;
    eng::Tween m_scale;
};
