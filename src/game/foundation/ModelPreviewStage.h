#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class PreviewModel;

// A stage of the scene that shows a real hero or gun model for a detail or reward screen: a copy
// of the model's template at a marker point, kept as the stage's child until the screen removes
// it. A camera draws the stage into the screen's image (scene set-up).
class ModelPreviewStage : public eng::Component {
public:
    ModelPreviewStage() = default;
    // Copies the markers; the copy shows nothing.
    ModelPreviewStage(const ModelPreviewStage& other)
        : eng::Component(other), PlayerPos(other.PlayerPos), GunPos(other.GunPos) {}

    // Where a hero or a gun stands: position, rotation and scale are copied to the model.
    eng::Handle<eng::GameObject> PlayerPos;
    eng::Handle<eng::GameObject> GunPos;
    // The models shown, or none.
    eng::Handle<eng::GameObject> player;
    eng::Handle<eng::GameObject> gun;

    // Shows hero `id` ("Prefabs/Hero/Shooter" + its name) as a preview. A hero already shown
    // stays where it is; only the new one is kept.
    void CreatHero(int id);
    // Shows gun `id` ("Prefabs/Gun/" + its Prefab).
    void CreatGun(int id);
    // Removes the shown models; nothing on an empty stage.
    void DesObj();

protected:
    // The shown model's preview interface, or null.
    static PreviewModel* PreviewOf(const eng::Handle<eng::GameObject>& model);

private:
    // A copy of the template at `path` placed at `marker`, as the stage's child; null when the
    // template or the marker is missing.
    eng::GameObject* Place(const std::string& path, const eng::Handle<eng::GameObject>& marker);
};
