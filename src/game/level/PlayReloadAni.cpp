#include "game/level/PlayReloadAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/level/LevelContract.h"
#include "game/level/PlayHooks.h"
#include "game/level/Shooter.h"

void PlayReloadAni::Awake() {
    PlayHooks::Call(PlayHooks::Get().animator.registerEvent, gameObject(), std::string("PlayGunLoad"),
                    eng::Handle<eng::Component>(this), [this] { PlayGunLoad(); });
}

void PlayReloadAni::PlayGunLoad() {
    eng::GameObject* hero = eng::FindWithTag(LevelContract::TagPlayer);
    if (Shooter* shooter = hero ? hero->GetComponent<Shooter>() : nullptr) shooter->PlayGunLoad();
}
