/*
 * Asks the resource loader for each listed path in order and returns the templates it got.
 */
#include "game/foundation/PanelTemplateList.h"

#include "engine/core/Resources.h"

std::vector<eng::GameObject*> PanelTemplateList::PanelTemplates() const {
    std::vector<eng::GameObject*> found;
    for (const std::string& path : templates)
        if (eng::GameObject* templ = eng::Resources::LoadTemplate(path)) found.push_back(templ);
    return found;
}
