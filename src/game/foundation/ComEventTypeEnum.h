#pragma once

/// What screens and game objects tell each other through ComEventCenter.
enum class ComEventTypeEnum {
    FreshCoins,
    FreshDiamond,
    ReduceCurrency,
    ShowTips,
    RefreshCapsule,
    RefreshFrament,
    RefreshHeroSelectBtn,
    RefreshHeroSelectText,
    RefreshGunSelectBtn,
    RefreshGunSelectText,
    ChangeCapsuleColor,
    SetRedPoint,
    FlyCoinTween,
    FlyDiamondTween,
    FlyHeroFragment,
    FlyGunFragment,
    FlyHeroFragment2,
    FlyGunFragment2,
    HideActiveHero,
    HideActiveGun,
    ShowTopMessage,
    HideTopMessage,
    SetTovikRedPoint,
    SetGunRedPoint,
    LoginRewardCallBack,
    PlayVictoryAni,
    HideUIManagerBtn,
    FreshFranmentItem,
};

/// The identifier's name, as the event center's errors print it.
const char* ToString(ComEventTypeEnum e);
