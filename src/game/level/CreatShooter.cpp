/*
 * Builds the hero from the saved hero id when the scene object wakes, then dresses it and keeps a
 * handle to it. Later changes write the new id to the save data first and then act on the hero in
 * the scene.
 */
#include "game/level/CreatShooter.h"
#include "game/foundation/ContentIds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/level/GameManager.h"
#include "game/level/Shooter.h"

void CreatShooter::Awake() {
    // The scene's one maker of the hero; a later one (a scene replacing this one's) takes over.
    ClaimInstance();
    CreateHero();
    ChangeSkin();
}

void CreatShooter::CreateHero() {
    const HeroItem* hero = HeroRowOrFallback(SaveDataCom::Instance().HeroId);
    const std::string path = "Prefabs/Hero/Shooter" + (hero ? hero->name : std::string());
    const eng::GameObject* original = eng::Resources::LoadTemplate(path);
    const eng::GameObject* spot = PlayerPos.Get();
    if (!original || !spot) {
        eng::Log::ErrorOnce("CreatShooter:" + path, "CreatShooter: ", original ? "no PlayerPos" : "no hero template",
                            " for \"", path, "\"");
        // The player handle stays empty here, and the skin and gun changes then do nothing to the
        // scene.
        return;
    }
    eng::GameObject* copy = eng::Instantiate(*original, spot->transform().position(),
                                             spot->transform().eulerAngles(), &gameObject());
    if (!copy) return;
    // Position and rotation were given in world terms, but the scale is copied as a local one,
    // under this object as parent.
    copy->transform().SetLocalScale(spot->transform().localScale());
    player = copy;
}

void CreatShooter::ChangeSkin() {
    eng::GameObject* hero = player.Get();
    if (Shooter* shooter = hero ? hero->GetComponent<Shooter>() : nullptr) shooter->ChangeSkin();
}

void CreatShooter::ChangeHero(int id) {
    // The old hero goes at once, before its replacement is made, so the two never stand in the
    // scene together.
    if (eng::GameObject* hero = player.Get()) eng::DestroyAtOnce(hero);
    player.Reset();
    // Must come before CreateHero, which reads the id from the save data.
    SaveDataCom::Instance().HeroId = id;
    CreateHero();
    ChangeSkin();
}

void CreatShooter::ChangeGun(int id) {
    if (id == ContentIds::GatlingGunId) id = 1;
    SaveDataCom::Instance().CurrentGunId = id;
    eng::GameObject* hero = player.Get();
    if (Shooter* shooter = hero ? hero->GetComponent<Shooter>() : nullptr) shooter->ChangeGunInMainScene(id);
}
