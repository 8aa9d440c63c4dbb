/*
 * Listens for the animator's "PlayGunLoad" event from Awake on and passes each one to the Shooter,
 * which is looked up anew every time, so no pointer to the hero is kept; without a hero the event
 * is dropped.
 */
#include "game/level/PlayReloadAni.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/level/LevelFurniture.h"
#include "game/level/Shooter.h"

void PlayReloadAni::Awake() {
    eng::Animator* animator = GetComponent<eng::Animator>();
    if (!animator) {
        eng::Log::ErrorOnce("PlayReloadAni:" + gameObject().name(), "PlayReloadAni: '", gameObject().name(),
                            "' has no animator to take the reload event from");
        return;
    }
    animator->RegisterEvent("PlayGunLoad", eng::Handle<eng::Component>(this), [this] { PlayGunLoad(); });
}

void PlayReloadAni::PlayGunLoad() {
    if (Shooter* shooter = LevelFurniture::HeroController(*this)) shooter->PlayGunLoad();
}
