#pragma once
#include <vector>

namespace eng {
class GameObject;
}

// Where the panel stack finds the panel templates of the running scene: a component of that scene
// (the level HUD, the main menu) implements it. The panel stack lives below the screens that
// carry the lists, so it asks for this and never for the screens themselves.
class PanelSource {
public:
    // The scene's panel templates; the objects live at least for the call.
    virtual std::vector<eng::GameObject*> PanelTemplates() const = 0;

protected:
    ~PanelSource() = default;
};
