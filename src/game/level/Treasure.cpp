/*
 * Turns a bullet's contact into a collected pickup and then blinks the object until it is hidden.
 * The collision handler freezes the body, sets the blink flag, swallows the bullet and has Collect
 * write the reward to the save record; Update sees the flag and starts the fades. Hide and Show
 * then call each other through the fade callbacks. A win with the rocket gun hides the pickup too,
 * without collecting it.
 */
#include "game/level/Treasure.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/level/LevelFurniture.h"
#include "game/level/PropContact.h"
#include "game/level/UIManager.h"

namespace {

// One fade takes 0.1 s, so a full blink takes 0.2 s and about three fit into the 0.6 s before a
// hit pickup goes.
constexpr float BlinkSeconds = 0.1f;
constexpr float GoneAfterHit = 0.6f;
constexpr float GoneAfterRocketWin = 2;
constexpr int RocketGunId = 13;

// What one kind of pickup raises in the record: the stored count, this level's count, the badge.
struct KindFields {
    int SaveDataCom::*stored;
    int SaveDataCom::*inLevel;
    bool SaveDataCom::*badge;
};
// Collect indexes this table with the numeric value of ObjType, so the rows must keep the enum's
// order: GoldKey is 3 and takes the fourth row.
constexpr std::array<KindFields, 6> Kinds = {{
    {&SaveDataCom::GoldBoxCount, &SaveDataCom::GetGoldBoxCountInLevel, &SaveDataCom::GetNewGoldBox},
    {&SaveDataCom::SilverBoxCount, &SaveDataCom::GetSilverBoxCountInLevel, &SaveDataCom::GetNewSilverBox},
    {&SaveDataCom::IronBoxCount, &SaveDataCom::GetIronBoxCountInLevel, &SaveDataCom::GetNewIronBox},
    {&SaveDataCom::GoldBoxKey, &SaveDataCom::GetGoldKeyCountInLevel, &SaveDataCom::GetNewGoldKey},
    {&SaveDataCom::SilverBoxKey, &SaveDataCom::GetSilverKeyCountInLevel, &SaveDataCom::GetNewSilverKey},
    {&SaveDataCom::IronBoxKey, &SaveDataCom::GetIronKeyCountInLevel, &SaveDataCom::GetNewIronKey},
}};

} // namespace

void Treasure::Update() {
    // Hide and Show keep each other going, so the loop is started only once; a second start would
    // run two fades against each other on one sprite.
    if (shanshuo && !m_blinking) {
        m_blinking = true;
        Hide();
    }
    const GameManager2* shared = GameManager2::Instance();
    if (!m_hideAfterWin && shared && shared->CurrentGunId == RocketGunId && shared->isVictory) {
        m_hideAfterWin = true;
        eng::StartRoutine(*this, DelayHide(GoneAfterRocketWin));
    }
}

void Treasure::Hide() {
    eng::GameObject* shown = Object.Get();
    eng::SpriteRenderer* sprite = shown ? shown->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
    if (!sprite) {
        LogMissingPart("Treasure", gameObject(), "Object with a sprite", "it does not blink");
        return;
    }
    // The fade's callback may come after the pickup is gone, so it holds a handle and checks it
    // instead of keeping a bare pointer.
    eng::Handle<Treasure> self(this);
    PropContact::FadeSprite(*sprite, 0, BlinkSeconds, [self] {
        if (Treasure* t = self.Get()) t->Show();
    });
}

void Treasure::Show() {
    eng::GameObject* shown = Object.Get();
    eng::SpriteRenderer* sprite = shown ? shown->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
    if (!sprite) return;
    eng::Handle<Treasure> self(this);
    PropContact::FadeSprite(*sprite, 1, BlinkSeconds, [self] {
        if (Treasure* t = self.Get()) t->Hide();
    });
}

eng::Routine Treasure::DelayHide(float time) {
    co_await eng::WaitForSeconds(time);
    gameObject().SetActive(false);
}

void Treasure::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* bullet = PropContact::BulletOf(collision);
    if (!bullet) return;
    if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) body->SetBodyType(eng::RigidbodyType2D::Static);
    shanshuo = true;
    PropContact::SwallowBullet(*this, *bullet);
    // The pickup can be hit again during its last 0.6 s. Such a bullet is swallowed as well, but
    // isShoot keeps the reward from being counted twice.
    if (!isShoot) Collect();
    eng::StartRoutine(*this, DelayHide(GoneAfterHit));
}

void Treasure::Collect() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::StageGainBox);
    isShoot = true;
    SaveDataCom& record = SaveDataCom::Instance();
    // The member pointers in the row choose the fields, so a silver key (4) raises
    // GetSilverKeyCountInLevel and SilverBoxKey by one and sets GetNewSilverKey.
    const KindFields& kind = Kinds[static_cast<size_t>(status)];
    // Every pickup adds one to its kind, in the level and in store alike.
    record.*kind.inLevel += 1;
    record.*kind.badge = true;
    record.*kind.stored += 1;
    record.SetBoxOrKeyDic(record.CurrentLevel, true);
    record.isBoxLevel = false;
    if (UIManager* hud = LevelFurniture::Hud(*this)) {
        if (eng::GameObject* badge = hud->BoxRedPoint.Get())
            badge->SetActive(true);
        else
            LogMissingPart("Treasure", hud->gameObject(), "BoxRedPoint", "the box button shows no badge");
    }
}
