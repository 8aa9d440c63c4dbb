#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// The screen of a beaten chapter boss, pushed in the scene "Boss". Its opening pays the chapter's
// reward (coins and boxes of the chapter's kind), spends the chapter's star requirement, advances
// the chapter and stamps three bullet holes on the boss's poster; Get leads to the next chapter's
// intro. References are set in the scene.
class PassChapterPanel : public PanelBase {
public:
    eng::Handle<eng::Text> TopCoinText;
    eng::Handle<eng::Text> TopDiamondText;
    eng::Handle<eng::GameObject> btn_Get;
    // The bullet holes stamped on the poster (objects with an image), in order.
    eng::Handle<eng::GameObject> GunPoint1;
    eng::Handle<eng::GameObject> GunPoint2;
    eng::Handle<eng::GameObject> GunPoint3;
    eng::Handle<eng::Text> Title;
    eng::Handle<eng::Text> CurrentCollectText;
    eng::Handle<eng::Text> TotalCollectText;
    eng::Handle<eng::Image> CollectFill;
    eng::Handle<eng::Image> BoxImage;
    eng::Handle<eng::Text> BoxCount;
    eng::Handle<eng::Text> RewardCount;
    // The poster; an image on it shows the beaten boss's wanted picture.
    eng::Handle<eng::GameObject> Wanted;
    // Box sprites by the chapter's box kind: gold, silver, iron.
    std::vector<std::string> BoxList;
    // The victory title, scaled in first.
    eng::Handle<eng::GameObject> VectoryWenZi;
    // Get has been pressed in this entry.
    bool isClickBtn = false;

    // Every push: the pop-in, the guard cleared, the top bar told. Pause, resume and exit (the
    // shrink) are the base's.
    void OnEnter() override;

    // Get, on the release, once per entry: the panel closes and the next chapter's intro loads.
    void Close();

    // The stamp sequence: a hole, a short shake of the poster, the next hole.
    void OneGunPointTween();
    void TwoGunPointTween();
    void ThreeGunPointTween();
    void WantedBigTween(int index);
    void WantedNoumalTween(int index);

protected:
    // The opening, once per screen object (a second push only repeats the entry).
    void OnCreate() override;

private:
    void Stamp(const eng::Handle<eng::GameObject>& hole, int index);
};
