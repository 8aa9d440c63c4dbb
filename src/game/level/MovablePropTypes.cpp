/*
 * Enters the physics props in the global type registry, each under a string name with the fields
 * that content may set. The strings stand apart from the C++ names beside them, so renaming a
 * member does not rename its field.
 */
#include "game/level/MovablePropTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/BtnScript.h"
#include "game/level/Btn_controler.h"
#include "game/level/Enemy.h"
#include "game/level/HeadAndHeel.h"
#include "game/level/MoveableBox.h"
#include "game/level/RopeSegment.h"
#include "game/level/SpringScript.h"
#include "game/level/VenomScript.h"

void RegisterMovablePropTypes() {
    auto& r = eng::TypeRegistry::Global();
    // MoveableBox stands for the whole group: once it is found, all registrations below are
    // skipped. A prop type added to this function therefore needs no check of its own.
    if (r.Find("MoveableBox")) return;
    r.Register<MoveableBox>("MoveableBox")
        .Field("isJagged", &MoveableBox::isJagged)
        .Field("isThorn", &MoveableBox::isThorn)
        .Field("RopeTop", &MoveableBox::RopeTop)
        .Field("AcidWaterObj", &MoveableBox::AcidWaterObj);
    // Registered by name alone, with no fields for content to set.
    r.Register<RopeSegment>("RopeSegment");
    r.Register<HeadAndHeel>("HeadAndHeel").Field("HeadPos", &HeadAndHeel::HeadPos).Field("enemy", &HeadAndHeel::enemy);
    r.Register<VenomScript>("VenomScript").Field("RigiList", &VenomScript::RigiList);
    r.Register<SpringScript>("SpringScript").Field("force", &SpringScript::force);
    r.Register<BtnScript>("BtnScript").Field("ExploseObj", &BtnScript::ExploseObj).Field("MoveObj", &BtnScript::MoveObj);
    r.Register<Btn_controler>("Btn_controler")
        .Field("up", &Btn_controler::up)
        .Field("down", &Btn_controler::down)
        .Field("left", &Btn_controler::left)
        .Field("right", &Btn_controler::right)
        .Field("distance", &Btn_controler::distance);
}
