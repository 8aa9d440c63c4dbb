/*
 * Animates number labels with tweens: one function swells a text and shrinks it back, the other
 * counts it between two values. Callbacks hold handles and check them again, because the text may
 * be gone by then.
 */
#include "game/rewards/CountUpText.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/HudElements.h"

namespace {

constexpr float PulseSeconds = 0.2f;
constexpr float CountSeconds = 0.2f;

} // namespace

void PulseText(const eng::Handle<eng::Text>& text, eng::Vec3 scale) {
    eng::Text* shown = Live(text);
    if (!shown) return;
    const eng::Handle<eng::Text> held = text;
    eng::Tweens::Scale(shown->gameObject(), scale, PulseSeconds).SetEase(eng::Ease::OutQuad).OnComplete([held] {
        // Returns to scale 1, whatever the text had before.
        if (eng::Text* t = Live(held)) eng::Tweens::Scale(t->gameObject(), 1.0f, PulseSeconds).SetEase(eng::Ease::Linear);
    });
}

void CountUpText(const eng::Handle<eng::Text>& text, int from, int to, std::function<void()> done) {
    eng::Text* shown = Live(text);
    if (!shown) return;
    // Shared by both callbacks, which outlive this call; the tween reads its current value from
    // here and writes each step back.
    auto value = std::make_shared<float>(static_cast<float>(from));
    const eng::Handle<eng::Text> held = text;
    eng::Tweens::To(
        shown, [value] { return *value; },
        [value, held](float v) {
            *value = v;
            SetText(held, GameManager2::GetString(std::floor(v)));
        },
        static_cast<float>(to), CountSeconds)
        .OnComplete(std::move(done));
}
