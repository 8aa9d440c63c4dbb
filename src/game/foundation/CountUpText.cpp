/*
 * Animates number texts with tweens that outlive the calls starting them. Their callbacks
 * therefore hold handles and look the text up again, skipping one destroyed midway. CountUpCounter
 * builds on the other two and writes the shown amount back only when the count completes.
 */
#include "game/foundation/CountUpText.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"

namespace {

constexpr float PulseSeconds = 0.2f;
constexpr float CountSeconds = 0.2f;

} // namespace

void PulseText(const eng::Handle<eng::Text>& text, eng::Vec3 scale) {
    eng::Text* shown = Live(text);
    if (!shown) return;
    const eng::Handle<eng::Text> held = text;
    eng::Tweens::Scale(shown->gameObject(), scale, PulseSeconds)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([held] {
            // The way back ends at scale 1, whatever scale the text had before the pulse.
            if (eng::Text* t = Live(held))
                eng::Tweens::Scale(t->gameObject(), 1.0f, PulseSeconds).SetEase(eng::Ease::Linear);
        });
}

void CountUpText(const eng::Handle<eng::Text>& text, int from, int to, std::function<void()> done,
                 std::string suffix) {
    eng::Text* shown = Live(text);
    // `done` is dropped as well when there is no text.
    if (!shown) return;
    // Shared by the getter and setter below, which still run after this function has returned.
    auto value = std::make_shared<float>(static_cast<float>(from));
    const eng::Handle<eng::Text> held = text;
    eng::Tweens::To(
        shown, [value] { return *value; },
        [value, held, suffix = std::move(suffix)](float v) {
            *value = v;
            // Rounding down shows 15 while the value is at 15.7.
            SetText(held, GameManager2::GetString(std::floor(v)) + suffix);
        },
        static_cast<float>(to), CountSeconds)
        .OnComplete(std::move(done));
}

void CountUpCounter(const eng::Handle<eng::Text>& text, eng::Vec3 scale, int GameManager2::*shown,
                    int SaveDataCom::*total, std::function<void()> done) {
    PulseText(text, scale);
    const GameManager2* shared = GameManager2::Instance();
    if (!shared) return;
    const int from = shared->*shown;
    const int to = SaveDataCom::Instance().*total;
    // With nothing to count, `done` does not run either.
    if (from == to) return;
    CountUpText(text, from, to, [shown, total, done = std::move(done)] {
        // Reads the total again instead of reusing `to`: if it rose from 50 to 80 during the
        // count, `shown` takes 80.
        if (GameManager2* gm = GameManager2::Instance()) gm->*shown = SaveDataCom::Instance().*total;
        if (done) done();
    });
}
