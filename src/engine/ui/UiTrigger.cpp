/*
 * Keeps enabled triggers in the UI system's comparison list; disabling never creates that system.
 */
#include "engine/ui/UiTrigger.h"

#include "engine/ui/UiSystem.h"

namespace eng {

void UiTrigger::OnEnable() { UiSystem::Get().AddTrigger(*this); }

void UiTrigger::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveTrigger(*this);
}

} // namespace eng
