/*
 * Connects the animation classes to content. Asset types get a loader function each, so a resource
 * can be requested by type and path, while components get a type name and a list of fields tied to
 * their members. Once registered, scene data can create the components and fill those fields by
 * name.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/IKManager2D.h"
#include "engine/anim/LimbSolver2D.h"
#include "engine/anim/Ragdoll2D.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void RegisterAnimTypes() {
    Resources::RegisterLoader<AnimationClip>(&AnimationClip::Load);
    Resources::RegisterLoader<AnimatorController>(&AnimatorController::Load);
    Resources::RegisterLoader<AnimatorOverrideController>(&AnimatorOverrideController::Load);
    Resources::RegisterLoader<SpriteLibraryAsset>(&SpriteLibraryAsset::Load);

    auto& reg = TypeRegistry::Global();
    // The quoted names are what content files use, so they must stay as they are even if a member
    // is renamed; existing files would no longer match otherwise.
    reg.Register<Animator>("Animator")
        .Field("controller", &Animator::m_controllerPath)
        .Field("keepAnimatorStateOnDisable", &Animator::m_keepStateOnDisable);
    reg.Register<SpriteLibrary>("SpriteLibrary").Field("spriteLibraryAsset", &SpriteLibrary::m_asset);
    reg.Register<SpriteResolver>("SpriteResolver")
        .Field("category", &SpriteResolver::m_category)
        .Field("label", &SpriteResolver::m_label);
    // Only what content may set is listed; runtime state stays out.
    reg.Register<IKManager2D>("IKManager2D").Field("solvers", &IKManager2D::m_solvers);
    reg.Register<LimbSolver2D>("LimbSolver2D")
        .Field("upper", &LimbSolver2D::m_upper)
        .Field("lower", &LimbSolver2D::m_lower)
        .Field("effector", &LimbSolver2D::m_effector)
        .Field("target", &LimbSolver2D::m_target)
        .Field("flip", &LimbSolver2D::m_flip);
    reg.Register<Ragdoll2D>("Ragdoll2D").Field("parts", &Ragdoll2D::m_parts);
}

} // namespace eng
