#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

// The capsule machine: the globe's balls tumble for two seconds, then a ball in the draw's colour
// drops down the chute; once it has landed the machine pushes the result panel in its next frame
// update. The capsule screen finds it in the scene and starts it; the tabs repaint its body
// (ChangeCapsuleColor: 0 hero, 1 gun).
class CapsuleScript : public eng::Component {
public:
    static constexpr float RollSeconds = 2.0f;
    static constexpr float DropSeconds = 0.5f;
    static constexpr float BackSeconds = 0.6f;
    static constexpr float SoundEvery = 0.5f;
    static constexpr int Sounds = 4;
    // The ball's local height at the bottom of the chute.
    static constexpr float DropY = -3.59f;

    eng::Handle<eng::GameObject> PlayTween;
    eng::Handle<eng::GameObject> Result;
    eng::Handle<eng::Image> ResultBall;
    // Ball pictures by colour index, green (0) to red (4).
    std::vector<std::string> BallResult;
    eng::Handle<eng::Image> skin;
    // The machine's body: 0 hero, 1 gun.
    std::vector<std::string> skinList;

    // The ball has landed: the result panel is due.
    bool isShow = false;

    // Starts the roll that ends with the ball of the last result's colour.
    void StartCapsule();
    // Listener of ChangeCapsuleColor.
    void ChangeCapsuleColor(int value);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowBall();

    eng::Vec3 m_startPos{};
    bool m_listening = false;
};
