#pragma once
#include "engine/core/Component.h"

namespace eng {

class UiTrigger;

/// Implemented by a component beside a UiTrigger to hear about overlaps: the UI's counterpart of the
/// physics trigger hooks (OnTriggerEnter2D / OnTriggerExit2D), with the other UI trigger in place
/// of a collider. Components of both objects of a pair are told, the first-enabled trigger's side
/// first.
class IUiTriggerHandler {
public:
    virtual ~IUiTriggerHandler() = default;
    virtual void OnUiTriggerEnter(UiTrigger& other) = 0;
    virtual void OnUiTriggerExit(UiTrigger& other) = 0;
};

/// A trigger area over the element's rectangle, for UI elements that must notice each other (a
/// poster under the centre marker). Once per frame, after LateUpdate, the UI system compares the
/// world-space bounds of every active trigger (canvas units): a pair whose bounds start to share
/// area gets enter, a pair that stops gets exit. Switching a trigger off (or its object) ends its
/// overlaps with an exit to each side whose handlers are still active (one marked for destruction
/// is still named until the frame's flush); a pair whose other trigger is already gone (destroyed
/// at once) ends silently.
class UiTrigger final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
