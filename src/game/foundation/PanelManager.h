#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/ComPanelType.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/ToastSink.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PanelBase;

// The panel stack: opens screens by type on a stack, pauses the one below and resumes it when the
// top closes, shows toasts beside the stack, and makes every scene change after start-up. It lives
// in "Load" and keeps its object for the run. Absent (Instance() null) when no scene carries it.
class PanelManager : public MonoSingleton<PanelManager>, public ToastSink {
public:
    PanelManager() = default;
    // Nothing of a running stack is copied.
    PanelManager(const PanelManager& other) : MonoSingleton<PanelManager>(other) {}

    // Type to a copy of its template, taken from the first scene that had one; it serves the rest
    // of the run. A type whose template was not found is not recorded and is looked for again.
    std::map<ComPanelType, std::unique_ptr<eng::GameObject>> panelOcjectDic;
    // Type to the panel made from its template in the running scene.
    std::map<ComPanelType, eng::Handle<PanelBase>> panelDict;
    // The open panels, top last.
    std::vector<eng::Handle<PanelBase>> panelBases;
    // The last pushed type that counts as a screen; the shop brings it back when it closes.
    ComPanelType LastPanelType = ComPanelType::None;
    // The shop replaced the top panel, which is to come back when the shop closes.
    bool open = false;
    // Where panels are placed: the object "PopUpWindows", looked for again when it is gone.
    eng::Handle<eng::GameObject> panelParent;

    // Opens `panelType` on top (with `once`, without its OnEnter). A type with no template logs an
    // error and changes nothing.
    void PushPanel(ComPanelType panelType, bool once = false);
    // Closes the top panel; `StorePanel` closes the shop and brings back the panel it replaced.
    // With `once` nothing is popped and the top is only resumed.
    void PopPanel(ComPanelType panelType, bool once = false);
    // The toasts of the shared game state: the text goes to the toast panel, which is shown.
    void ShowTips(const std::string& text) override;
    void ShowTips2(const std::string& text) override;
    // Shows a toast panel beside the stack: it is activated and entered, never stacked.
    void PushTips(ComPanelType panelType, bool once = false);
    // Sends the level-start event with the stored level, then after `time` seconds of game time
    // replaces the scene with `name` (with an empty stack).
    void LoadScene(const std::string& name, float time);
    // Forgets the scene's panels and the stack and loads `name` (an unknown name loads "Main").
    void LoadSceneStart(const std::string& name);
    // Forgets the scene's panels and the stack, and the shop's return.
    void ClearAll();
    // The scene's panel of `panelType`, made from its template on first use; null without one.
    PanelBase* GetPanel(ComPanelType panelType);
    // The scene's panel of `panelType` if it was made, else null.
    PanelBase* GetUI(ComPanelType panelType) const;
    // The top panel, or null.
    PanelBase* GetPanelPeek() const;

private:
    void Awake() override { ClaimInstance(); }
    void Start() override;

    // The template of `panelType`: the cached copy, or one found in the running scene's list.
    const eng::GameObject* SetDic(ComPanelType panelType);
    bool CanShow(ComPanelType panelType);
    eng::GameObject* PanelParent();
    // Takes the top panel off the stack and closes it.
    void PopTop();
    // Forgets the running scene's panels and the stack; the shop cannot be open after this.
    void ForgetScenePanels();
};
