/*
 * Plays a draw as a chain of timed steps: StartCapsule spins the balls, a delayed call runs
 * ShowBall, and the end of the drop raises a flag that Update turns into the result panel. The
 * colour is read from the shared last result only when the ball appears, so the draw must be
 * stored by then. Delayed steps hold a handle and look the machine up again, doing nothing if it
 * is gone.
 */
#include "game/rewards/CapsuleScript.h"

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"

namespace {

// Two and a half turns, spread over RollSeconds.
constexpr float TumbleDegrees = -900;

} // namespace

void CapsuleScript::Start() {
    // Remembered once as the ball's resting place; later drops start from here and return here.
    if (eng::GameObject* ball = ObjectOf(ResultBall))
        m_startPos = ball->transform().localPosition();
    else
        LogMissingPart("CapsuleScript", gameObject(), "ResultBall", "no ball drops out of the machine");
    ComEventCenter::AddListener(ComEventTypeEnum::ChangeCapsuleColor, this,
                                &CapsuleScript::ChangeCapsuleColor);
    m_listening = true;
}

void CapsuleScript::OnDestroy() {
    // The flag limits removal to a listener that Start really added.
    if (m_listening && ComEventCenter::HasEntry(ComEventTypeEnum::ChangeCapsuleColor))
        ComEventCenter::RemoveListener(ComEventTypeEnum::ChangeCapsuleColor, this,
                                       &CapsuleScript::ChangeCapsuleColor);
}

void CapsuleScript::ChangeCapsuleColor(int value) {
    const std::string* picture = CheckedAt(skinList, value, "CapsuleScript.skinList");
    if (eng::Image* body = Live(skin); body && picture) body->sprite = *picture;
}

void CapsuleScript::StartCapsule() {
    const eng::Handle<CapsuleScript> self(this);
    auto clack = [] {
        if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::PlayCapsule);
    };
    clack();
    // With the one just played this makes four sounds, at 0, 0.5, 1 and 1.5 seconds, all within
    // the two-second roll.
    for (int i = 1; i < Sounds; ++i)
        eng::Invoke(*this, "PlayCapsule", SoundEvery * i, clack);
    SetShown(Result, false);
    if (eng::GameObject* tumble = Live(PlayTween)) {
        tumble->SetActive(true);
        // Ends a spin still running and returns to angle 0, so that a new roll does not fight the
        // old one or start tilted.
        eng::Tweens::KillAll(*tumble);
        tumble->transform().SetLocalEulerAngles({0, 0, 0});
        eng::Tweens::LocalRotateZ(*tumble, TumbleDegrees, RollSeconds).SetEase(eng::Ease::InOutQuad);
    }
    eng::Invoke(*this, "ShowBall", RollSeconds, [self] {
        if (CapsuleScript* machine = Live(self)) machine->ShowBall();
    });
}

void CapsuleScript::ShowBall() {
    SetShown(PlayTween, false);
    SetShown(Result, true);
    eng::Image* ball = Live(ResultBall);
    if (!ball) return;
    if (const GameManager2* shared = GameManager2::Instance())
        if (const std::string* picture =
                CheckedAt(BallResult, shared->CapsuleRewardRaity, "CapsuleScript.BallResult"))
            ball->sprite = *picture;
    const eng::Handle<CapsuleScript> self(this);
    eng::GameObject& go = ball->gameObject();
    // Back to the top first, since a drop may begin before the previous BallBack has run.
    go.transform().SetLocalPosition(m_startPos);
    eng::Tweens::LocalMoveY(go, DropY, DropSeconds).OnComplete([self] {
        CapsuleScript* machine = Live(self);
        if (!machine) return;
        machine->isShow = true;
        // The ball jumps back up, ready for the next draw.
        eng::Invoke(*machine, "BallBack", BackSeconds, [self] {
            CapsuleScript* m = Live(self);
            if (eng::GameObject* b = m ? ObjectOf(m->ResultBall) : nullptr)
                b->transform().SetLocalPosition(m->m_startPos);
        });
    });
}

void CapsuleScript::Update() {
    if (!isShow) return;
    // Cleared before the push, so one landing opens one panel.
    isShow = false;
    PushPanel(ComPanelType::CapsuleRewardPanel);
}
