#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/PanelSource.h"

// Panel templates a scene offers by their files ("Prefabs/UI/StorePanel") rather than as objects
// placed in it: the screens of another library that a scene's own screens open (the shop and the
// boxes from the level HUD). A template is read when the panel stack first asks for it, so a
// scene loads without the types of screens it never opens.
class PanelTemplateList : public eng::Component, public PanelSource {
public:
    std::vector<std::string> templates;

    // The listed templates that load; one that does not is left out (the loader has said why).
    std::vector<eng::GameObject*> PanelTemplates() const override;
};
