/*
 * Sets isGetDown on a contact with at least one point, provided isStartDown was set beforehand.
 */
#include "game/level/CheckPanel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

void CheckPanel::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (isStartDown && collision.pointCount > 0 && !collision.gameObject->CompareTag("Acid")) isGetDown = true;
}
