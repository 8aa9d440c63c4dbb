#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTrigger.h"
#include "game/menu/WantedPoster.h"

// One poster of the menu's wanted-poster strip: chapter `id`'s boss and progress. It is drawn a
// little larger while the strip's centre mark (a trigger tagged "Head") lies on it, and a tap
// opens the chapter's detail panel.
class WantedMain : public eng::Component, public WantedPoster, public eng::IUiTriggerHandler {
public:
    // The chapter shown.
    int id = 0;
    // The scale at the strip's centre, and elsewhere.
    eng::Vec3 sca{0.87f, 0.87f, 1};
    eng::Vec3 sca2{0.8f, 0.8f, 1};

    // Fills the poster for chapter `index`.
    void Init(int index);
    // The tap: the chapter's detail panel.
    void OnClick();

    void OnUiTriggerEnter(eng::UiTrigger& other) override;
    void OnUiTriggerExit(eng::UiTrigger& other) override;

private:
    void Awake() override;
};
