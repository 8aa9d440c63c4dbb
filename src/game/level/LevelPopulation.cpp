#include "game/level/LevelPopulation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "game/foundation/ContentIds.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/SaveDataCom.h"
#include "game/level/LevelTemplates.h"

namespace lc = LevelContract;

namespace {

// A copy of `original` in the marker's place: under its parent, with its local placement.
void ReplaceMarker(const eng::GameObject& original, eng::GameObject& marker) {
    // The copy shares the marker's parent, so the marker's local values put it in exactly the same
    // place. It starts inactive so that it is already placed when it is switched on.
    eng::GameObject* copy = eng::Instantiate(original, marker.parent(), {.inactive = true});
    if (!copy) return;
    copy->transform().SetLocalPosition(marker.transform().localPosition());
    copy->transform().SetLocalEulerAngles(marker.transform().localEulerAngles());
    copy->transform().SetLocalScale(marker.transform().localScale());
    copy->SetActive(true);
}

std::vector<eng::Handle<eng::GameObject>> Handles(const std::vector<eng::GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

} // namespace

void LevelPopulation::Populate(Markers& markers) {
    const SaveDataCom& save = SaveDataCom::Instance();
    const bool boxLevel = save.isBoxLevel || save.CurrentLevel == ContentIds::FirstBoxLevel;
    // The last test keeps RewardPosArray as it was when the scene has no reward spot. A level
    // already entered in BoxOrKeyDic gives no second pickup.
    if (boxLevel && !save.BoxOrKeyDic.contains(save.CurrentLevel) && eng::FindWithTag(lc::TagRewardPosition)) {
        markers.RewardPosArray = Handles(eng::FindGameObjectsWithTag(lc::TagRewardPosition));
        for (int i = 0; i < static_cast<int>(markers.RewardPosArray.size()); ++i) {
            eng::GameObject* spot = markers.RewardPosArray[i].Get();
            // Hide the spot's own first child before CreatBox runs: the pickup is parented to the
            // spot too, and on a childless spot it would become child 0 and be hidden itself.
            if (spot && spot->childCount() > 0) spot->GetChild(0)->SetActive(false);
            CreatBox(markers, i);
        }
    }

    // The list is complete before any enemy is created, so the copies cannot end up among the
    // markers being walked.
    markers.EnemyPosArray = Handles(eng::FindGameObjectsWithTag(lc::TagEnemy));
    // One template serves every enemy of the level, so it is loaded once, outside the loop.
    const eng::GameObject* enemy = LoadTemplateOrLog("Prefabs/Hero/Enemy" + ChapterEnemyHeroName(), "enemy");
    for (const auto& handle : markers.EnemyPosArray) {
        eng::GameObject* marker = handle.Get();
        if (!marker) continue;
        marker->SetActive(false);
        if (enemy) ReplaceMarker(*enemy, *marker);
    }

    // All hostage markers are hidden in a pass of their own, so those skipped below or lacking a
    // template are hidden as well.
    markers.HostagePosArray = Handles(eng::FindGameObjectsWithTag(lc::TagHostage));
    for (const auto& handle : markers.HostagePosArray)
        if (eng::GameObject* marker = handle.Get()) marker->SetActive(false);
    // The marker's name selects the template: a marker named "A" loads "Prefabs/Hero/A", so
    // renaming a marker in the scene changes who appears.
    for (const auto& handle : markers.HostagePosArray) {
        eng::GameObject* marker = handle.Get();
        if (!marker) continue;
        // A hostage kept on a pickup's spot stays a marker.
        if (marker->parent() && marker->parent()->name() == lc::NameRewardPosition) continue;
        if (const eng::GameObject* hostage = LoadTemplateOrLog("Prefabs/Hero/" + marker->name(), "hostage"))
            ReplaceMarker(*hostage, *marker);
    }
}

void LevelPopulation::CreatBox(const Markers& markers, int index) {
    // Both rolls are made before the spot is checked, so a call on a bad index still draws two
    // random numbers. For example, a = 7 and b = 25 give "Key" and "02", hence "Prefabs/Key_02"; b
    // = 10 still gives "03", and b = 41 is the first to give "01".
    const int a = eng::Random::RangeInclusive(1, 10);
    const int b = eng::Random::RangeInclusive(1, 100);
    const std::string kind = a <= 5 ? "Treasure" : "Key";
    const std::string grade = b <= 10 ? "03" : b <= 40 ? "02" : "01";
    // An index out of range and a spot that has since been destroyed both end as null, and no
    // pickup is made.
    eng::GameObject* spot =
        index >= 0 && index < static_cast<int>(markers.RewardPosArray.size()) ? markers.RewardPosArray[index].Get() : nullptr;
    if (!spot) return;
    const eng::GameObject* pickup = LoadTemplateOrLog("Prefabs/" + kind + "_" + grade, "pickup");
    if (!pickup) return;
    // Zero local position and angles put the pickup right on its spot; its scale stays the
    // template's.
    eng::GameObject* copy = eng::Instantiate(*pickup, spot, {.inactive = true});
    if (!copy) return;
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalEulerAngles({0, 0, 0});
    copy->SetActive(true);
}
