#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/foundation/AudioType.h"
#include "game/foundation/ComEventTypeEnum.h"

#include <vector>

// The currency fly effect of a scene: on FlyCoinTween or FlyDiamondTween, up to 10 icons burst
// out, hang a moment and fly one after another into the screen's counter, sending FreshCoins or
// FreshDiamond as each lands. It only animates: the sender has already added the amount. Each
// currency has its own flight; a new request for a currency replaces its flight in progress
// until the first icon of that flight has landed. Timing of n icons (game time, from the
// request): icon k shows at 0.04k s and starts flying at 0.04n + 0.1 + 0.06k s, landing 0.5 s
// later; the icons are hidden at 0.1n + 0.6 s.
class FlyRewardMain : public eng::Component {
public:
    FlyRewardMain() = default;
    // Copies the scene-set fields; the copy has no flight.
    FlyRewardMain(const FlyRewardMain& other);

    // Icon templates; each flying icon is a copy.
    eng::Handle<eng::GameObject> Coins;
    eng::Handle<eng::GameObject> Diamond;
    // Parents of the copies of a normal request.
    eng::Handle<eng::GameObject> CoinsParent;
    eng::Handle<eng::GameObject> DiamondParent;
    // Parent of the copies of a single request.
    eng::Handle<eng::GameObject> CenterParent;
    // Where icons fly outside "Main".
    eng::Handle<eng::GameObject> TargetCoinPos;
    eng::Handle<eng::GameObject> TargetDiamondPos;
    eng::Vec3 startScale{0.8f, 0.8f, 0.8f};
    eng::Vec3 endScale{0.5f, 0.5f, 0.5f};

    bool isSingleCoin = false;
    bool isSingleDiamond = false;
    // The copies of the flight in progress.
    std::vector<eng::Handle<eng::GameObject>> FlyCoinPool;
    std::vector<eng::Handle<eng::GameObject>> FlyDiamondPool;
    // The burst routine; set from the request until the first icon of the flight lands.
    eng::RoutineHandle flycoin;
    eng::RoutineHandle flydiamond;
    eng::RoutineHandle WaitToFlyCoinCor;
    eng::RoutineHandle WaitToFlyDiamondCor;
    // The scale and move tweens started last.
    eng::Tween CoinScaleTween, CoinMoveTween;
    eng::Tween DiamondScaleTween, DiamondMoveTween;

    // Listeners of the events of the same names: a flight of `count` icons (at most 10), bursting
    // around the centre parent when `isSingle`, else from the icon template's place.
    void FlyCoinTween(int count, bool isSingle);
    void FlyDiamondTween(int count, bool isSingle);

private:
    // One currency's fields, so both run the same routines.
    struct Currency {
        eng::Handle<eng::GameObject>* templ;
        eng::Handle<eng::GameObject>* parent;
        eng::Handle<eng::GameObject>* target;
        eng::GameObject* (*mainMenuIcon)();
        bool* isSingle;
        std::vector<eng::Handle<eng::GameObject>>* pool;
        eng::RoutineHandle* burst;
        eng::RoutineHandle* fly;
        eng::Tween* scaleTween;
        eng::Tween* moveTween;
        AudioType sound;
        ComEventTypeEnum landed;
    };
    Currency Coin();
    Currency Gem();

    void Start() override;
    void OnDestroy() override;

    void Request(Currency c, int count, bool isSingle);
    eng::Routine Burst(Currency c, int count);
    eng::Routine Fly(Currency c);
    static void HideAll(Currency c);

    bool m_listening = false;
};
