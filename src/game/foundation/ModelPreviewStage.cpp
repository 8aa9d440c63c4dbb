/*
 * Shows copies of hero and gun templates and removes them again. CreatHero and CreatGun turn an id
 * into a table row, the row into a template path, and let Place do the copying; the handles they
 * set are what DesObj later destroys. A missing row, marker or template ends the call with the
 * handles unchanged.
 */
#include "game/foundation/ModelPreviewStage.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "game/foundation/PreviewModel.h"
#include "game/foundation/TableLookups.h"

eng::GameObject* ModelPreviewStage::Place(const std::string& path, const eng::Handle<eng::GameObject>& marker) {
    eng::GameObject* pos = marker.Get();
    if (!pos) {
        eng::Log::Error("preview stage \"", gameObject().name(), "\" has no marker for \"", path, "\"");
        return nullptr;
    }
    eng::GameObject* templ = eng::Resources::LoadTemplate(path);
    if (!templ) return nullptr;
    const eng::Transform& at = pos->transform();
    eng::GameObject* copy = eng::Instantiate(*templ, at.position(), at.eulerAngles(), &gameObject());
    // Instantiate is given only position and rotation, so the marker's scale has to be applied
    // separately.
    copy->transform().SetLocalScale(at.localScale());
    return copy;
}

PreviewModel* ModelPreviewStage::PreviewOf(const eng::Handle<eng::GameObject>& model) {
    eng::GameObject* go = model.Get();
    return go ? go->GetComponentInChildren<PreviewModel>(true) : nullptr;
}

void ModelPreviewStage::CreatHero(int id) {
    const HeroItem* row = HeroRowOrFallback(id);
    if (!row) return;
    eng::GameObject* hero = Place("Prefabs/Hero/Shooter" + row->name, PlayerPos);
    if (!hero) return;
    player = hero;
    // Set in the same call that makes the copy, because the mark must be in place before the
    // model's first start.
    if (PreviewModel* preview = PreviewOf(player)) preview->SetCapsuleShow(true);
}

void ModelPreviewStage::CreatGun(int id) {
    const GunItem* row = GunRowOrFallback(id);
    if (!row) return;
    if (eng::GameObject* made = Place("Prefabs/Gun/" + row->Prefab, GunPos)) gun = made;
}

void ModelPreviewStage::DesObj() {
    if (eng::GameObject* hero = player.Get()) {
        if (PreviewModel* preview = PreviewOf(player)) preview->SetCapsuleShow(false);
        eng::Destroy(hero);
    }
    if (eng::GameObject* shown = gun.Get()) eng::Destroy(shown);
    player = nullptr;
    gun = nullptr;
}
