/*
 * Makes the intro's boss in a fixed order: the hero row, the parent and the template are checked
 * before anything is instantiated, then the copy is placed, posed and switched on.
 */
#include "game/level/BossPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "game/foundation/Live.h"
#include "game/foundation/TableLookups.h"

eng::GameObject* ShowBossPicture(int heroId, const eng::Handle<eng::GameObject>& parent,
                                 const eng::Handle<eng::GameObject>& pose) {
    const HeroItem* hero = HeroRowOrFallback(heroId);
    eng::GameObject* under = Live(parent);
    if (!hero || !under) return nullptr;
    eng::GameObject* templ = eng::Resources::LoadTemplate("Prefabs/Hero/Boss" + hero->name);
    if (!templ) return nullptr;
    eng::GameObject* boss = eng::Instantiate(*templ, under, eng::InstantiateOptions{true});
    eng::Transform& t = boss->transform();
    t.SetLocalPosition({0, 0, 0});
    // The pose is optional: without it the copy keeps the scale and rotation it was made with.
    if (eng::GameObject* p = Live(pose)) {
        t.SetLocalScale(p->transform().localScale());
        t.SetLocalEulerAngles(p->transform().localEulerAngles());
    }
    boss->SetActive(true);
    return boss;
}
