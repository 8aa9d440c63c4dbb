/*
 * Enters the foundation's non-screen components into the global type registry, tying each content
 * field name to the member it fills.
 */
#include "game/foundation/FoundationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/CompoundInterface/ObjectPool.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HideEffect.h"
#include "game/foundation/ObjectPool.h"
#include "game/foundation/RecyleObjScript.h"
#include "game/foundation/SaveManagerCom.h"

void RegisterFoundationTypes() {
    auto& r = eng::TypeRegistry::Global();
    // SaveManagerCom is the first type registered below, so finding it means an earlier call has
    // done the whole batch.
    if (r.Find("SaveManagerCom")) return;
    r.Register<SaveManagerCom>("SaveManagerCom")
        .Field("timer", &SaveManagerCom::timer)
        .Field("timer1", &SaveManagerCom::timer1)
        .Field("isAutoSave", &SaveManagerCom::isAutoSave)
        .Field("b", &SaveManagerCom::b);
    r.Register<GameManager2>("GameManager2").Field("btnbig", &GameManager2::btnbig);
    r.Register<ComAudio>("ComAudio");
    r.Register<ObjectPool>("ObjectPool");
    // The dotted name keeps this class apart from the other ObjectPool, registered one line up.
    r.Register<CompoundInterface::ObjectPool>("CompoundInterface.ObjectPool");
    r.Register<RecyleObjScript>("RecyleObjScript").Field("liveTime", &RecyleObjScript::liveTime);
    r.Register<HideEffect>("HideEffect").Field("time", &HideEffect::time);
}
