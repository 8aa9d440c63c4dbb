/*
 * Forwards pointer reports and over-UI queries to the event system of the current engine's
 * UiSystem, which UiSystem::Get adds if the engine has none; ModalActive asks the UiSystem itself.
 */
#include "engine/ui/UiPointer.h"

#include "engine/ui/UiSystem.h"

namespace eng {

void UiPointer::Down(int finger, Vec2 position) { UiSystem::Get().Events().PointerDown(finger, position); }
void UiPointer::Move(int finger, Vec2 position) { UiSystem::Get().Events().PointerMove(finger, position); }
void UiPointer::Up(int finger, Vec2 position) { UiSystem::Get().Events().PointerUp(finger, position); }
bool UiPointer::IsOverUi() { return UiSystem::Get().Events().IsPointerOverGameObject(); }
bool UiPointer::IsOverUi(int finger) { return UiSystem::Get().Events().IsPointerOverGameObject(finger); }
bool UiPointer::ModalActive() { return UiSystem::Get().ModalActive(); }

} // namespace eng
