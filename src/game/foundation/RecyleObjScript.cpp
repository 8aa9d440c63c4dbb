/*
 * Each enable starts a routine that waits `liveTime` and then gives the object to ObjectPool.
 */
#include "game/foundation/RecyleObjScript.h"

#include "game/foundation/ObjectPool.h"

void RecyleObjScript::OnEnable() { eng::StartRoutine(*this, RecycleLater()); }

eng::Routine RecyleObjScript::RecycleLater() {
    co_await eng::WaitForSeconds(liveTime);
    ObjectPool::Instance()->RecycleObj(&gameObject());
}
