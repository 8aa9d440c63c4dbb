#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/services/RewardVideoButton.h"
#include "game/rewards/FreeCoinRules.h"
#include "game/rewards/SecondsCountdown.h"

namespace eng {
class GameObject;
class Text;
}

// The menu's free-coin button: a batch of coins for a video (200, 400, 600, 800, then 200 again),
// then four hours of sleep under a grey cover with a countdown. The state is stored, so the
// countdown resumes with the time left whenever the menu opens again. The button acts on the
// press, with no press effect.
class FreeCoins : public eng::Component {
public:
    eng::Handle<eng::GameObject> btn_GetFreeCoin;
    eng::Handle<eng::Text> FreeCoinCountText;
    eng::Handle<eng::Text> FreeCoinTimeText;
    eng::Handle<eng::GameObject> GreyBg;
    // A coin amount this widget counts up as the coins land; optional.
    eng::Handle<eng::Text> CoinText;
    eng::Vec3 vec12{1.3f, 1.3f, 1};

    void GetFreeCoin();
    void CheckFreeCoin();
    // Listener of FreshCoins.
    void FreshCoin();

    int count() const { return m_rules ? m_rules->Batch() : 0; }
    int nowSeconds() const { return m_clock.Seconds(); }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void GetFreeCoinCallBack();
    void Show(const FreeCoinState& state);

    std::optional<FreeCoinRules> m_rules;
    SecondsCountdown m_clock;
    RewardVideoButton m_video;
    bool m_listening = false;
};
