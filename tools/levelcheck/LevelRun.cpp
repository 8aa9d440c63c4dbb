/*
 * Plays one level without a player: it steps the engine frame by frame, feeds it a single finger
 * and reads the outcome back from the game's own objects. The constructor sets the process-wide
 * services, runs a small start-up scene, writes a fresh record and then loads the level. After
 * that, finger calls only queue input, and Frames is what moves the game on. The queries look the
 * objects up anew on each call, so their answers hold for the current frame only. The destructor
 * takes the scenes, the engine and the services down again.
 */
#include "LevelRun.h"
#include "game/foundation/LevelContract.h"

#include "GameSetup.h"
#include "engine/anim/Animator.h"
#include "engine/app/UiInputBridge.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/SaveManagerCom.h"
#include "game/foundation/SaveStore.h"
#include "game/level/Bullet.h"
#include "game/level/Enemy.h"
#include "game/level/UIManager.h"
#include "engine/ui/RectTransform.h"

namespace levelcheck {
namespace {

// The shared game state and the save policy, as the start-up scene "Load" leaves them behind.
void BuildStartUp(eng::Scene&) {
    eng::GameObject* shared = eng::CreateObject("GameManager2");
    shared->AddComponent<SaveManagerCom>();
    shared->AddComponent<GameManager2>();
}

eng::GameObject* Hero() { return eng::FindWithTag(LevelContract::TagPlayer); }

// Null when the hero, its "ShootLine" child or the line component is absent; AimLine treats that
// as no aim.
const eng::LineRenderer* HeroAimLine() {
    eng::GameObject* hero = Hero();
    eng::GameObject* line = hero ? hero->Find("ShootLine") : nullptr;
    return line ? line->GetComponent<eng::LineRenderer>() : nullptr;
}

} // namespace

LevelRun::LevelRun(const std::string& assetDir, const std::string& dataDir, int level, unsigned seed) {
    eng::Resources::SetRoot(assetDir);
    eng::Paths::SetPersistentDataPath(dataDir);
    SaveStore::Install(nullptr); // the next read opens the save of this run's data folder
    // Seeded before a scene is built, so random draws made during loading follow the seed too.
    eng::Random::Seed(seed);
    SetUpGame();
    eng::AudioSystem::Install(eng::AudioSystem::EngineTimedSilent(assetDir));
    m_engine = std::make_unique<eng::Engine>();
    m_engine->AddSystem<eng::UiInputBridge>();
    eng::Input::Get().SetScreenSize({static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())});

    // A fresh record, past the first game's tutorial, at this level.
    m_engine->Scenes().RegisterBuilder("LevelCheckStart", BuildStartUp);
    m_engine->Scenes().LoadSceneNow("LevelCheckStart");
    // The record is filled in between the two scene loads: the start-up scene is there already,
    // and the level scene finds these values when it loads.
    SaveDataCom& record = SaveDataCom::Instance();
    record.FirstGame = true;
    record.CurrentLevel = level;
    record.LevelToShow = level;
    const std::string scene = std::to_string(level);
    // Level scenes are named by the bare number, so level 12 is "12". Asking first keeps a missing
    // scene apart from one that fails to load. An early return still leaves a complete object, so
    // the destructor cleans up.
    if (!m_engine->Scenes().SceneExists(scene)) {
        m_error = "no scene \"" + scene + "\"";
        return;
    }
    if (!m_engine->Scenes().LoadSceneNow(scene)) {
        m_error = "scene \"" + scene + "\" did not load";
        return;
    }
    // This frame and those spent on the guide count in Seconds() as well, so the clock is already
    // past zero when the constructor returns.
    Frames(1);
    if (!Hero()) {
        m_error = "no hero (tag \"Player\") in scene \"" + scene + "\"";
        return;
    }
    PassTheGuide();
}

// A level with the first-game guide (the mask over the screen, and after a moment the Get button)
// takes no aim until the player has pressed Get: tap it where it shows, as a player would.
void LevelRun::PassTheGuide() {
    // Without a HUD or a visible mask there is nothing to dismiss, and the level starts without a
    // tap.
    std::vector<UIManager*> huds = eng::FindObjectsOfType<UIManager>();
    if (huds.empty()) return;
    eng::GameObject* mask = huds.front()->FirstGameMask.Get();
    if (!mask || !mask->activeInHierarchy()) return;
    // Waits at most 180 frames, which is 3 seconds of game time, and stops as soon as the button
    // is active.
    for (int i = 0; i < 180; ++i) {
        eng::GameObject* get = huds.front()->btn_Get.Get();
        if (get && get->activeInHierarchy()) break;
        Frames(1);
    }
    Frames(20); // the button grows in
    eng::GameObject* get = huds.front()->btn_Get.Get();
    const eng::RectTransform* rect = get ? get->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect || !get->activeInHierarchy()) return;
    const eng::UiRect r = rect->rect();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // Finds a spot to tap by trying screen points 20 pixels apart and converting each to the
    // button's local space. It takes the first one within the middle 40% on both axes: for a
    // button running from -50 to 50, that is -20 to 20. This works wherever the layout puts the
    // button and keeps off its edges.
    for (float y = 10; y < h; y += 20)
        for (float x = 10; x < w; x += 20) {
            std::optional<eng::Vec2> local = rect->ScreenPointToLocal({x, y});
            if (!local || local->x < r.x + r.width * 0.3f || local->x > r.x + r.width * 0.7f || local->y < r.y + r.height * 0.3f ||
                local->y > r.y + r.height * 0.7f)
                continue;
            Down({x, y});
            // Press and release need frames between them for the game to see both; the later ten
            // let it react before play begins.
            Frames(2);
            Up();
            Frames(10);
            return;
        }
}

// Scenes are unloaded while the engine, audio and save store still exist, because objects may
// reach for them as they go. The two services are process-wide, so they are cleared for whatever
// run comes next.
LevelRun::~LevelRun() {
    if (m_engine) {
        m_engine->Quit();
        m_engine->Scenes().UnloadAll();
    }
    m_engine.reset();
    eng::AudioSystem::Install(nullptr);
    SaveStore::Install(nullptr);
}

// The only place where the engine steps and the frame count grows, so Seconds() and the limit in
// WaitForFire stay in line with the game.
void LevelRun::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        m_engine->Frame(FrameTime);
        ++m_frames;
    }
}

// The position is kept because Up takes none: the finger lifts where it was last put down or moved
// to.
void LevelRun::Down(eng::Vec2 screen) {
    eng::Input::Get().Feed({eng::PointerPhase::Down, 0, screen});
    m_down = true;
    m_finger = screen;
}

void LevelRun::Move(eng::Vec2 screen) {
    eng::Input::Get().Feed({eng::PointerPhase::Move, 0, screen});
    m_finger = screen;
}

void LevelRun::Up() {
    eng::Input::Get().Feed({eng::PointerPhase::Up, 0, m_finger});
    m_down = false;
}

// Starts a fresh press in any case, lifting a finger that is still down. The finger stays down on
// return, whether or not the line appeared, so the caller can go on aiming or let go with Up.
bool LevelRun::WaitForFire(eng::Vec2 screen, double maxSeconds) {
    // The gun answers a held finger only after a frame without one.
    if (m_down) {
        Up();
        Frames(2);
    }
    Frames(2);
    Down(screen);
    // The limit is cut to whole frames: 0.99 seconds is 59.4 frames, so it waits 59. The frames
    // run before the press do not count against it.
    const long until = m_frames + static_cast<long>(maxSeconds / FrameTime);
    while (m_frames < until) {
        Frames(1);
        if (AimLine()) return true;
    }
    return false;
}

std::optional<Aim> LevelRun::AimLine() const {
    const eng::LineRenderer* line = HeroAimLine();
    if (!line || !line->enabled() || line->positions.size() < 2) return std::nullopt;
    eng::Vec2 from{line->positions[0].x, line->positions[0].y};
    eng::Vec2 to{line->positions[1].x, line->positions[1].y};
    eng::Vec2 d = to - from;
    // A line with almost no length has no usable direction, and normalizing it would divide by
    // about zero. Otherwise a line from (1, 1) to (4, 5) gives the direction (0.6, 0.8).
    if (d.Length() < 1e-4f) return std::nullopt;
    return Aim{from, d.Normalized()};
}

// The point is taken at z = 0. Without a main camera it comes back unchanged, still in world
// units; ToWorld does the same with pixels.
eng::Vec2 LevelRun::ToScreen(eng::Vec2 world) const {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return world;
    eng::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

eng::Vec2 LevelRun::ToWorld(eng::Vec2 screen) const {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return screen;
    // The third value is the depth to unproject at; the camera supplies the one for the play
    // plane, so the result lies where the game is played.
    eng::Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, cam->PlaneDepth()});
    return {w.x, w.y};
}

eng::Vec2 LevelRun::HeroShoulder() const {
    eng::GameObject* hero = Hero();
    if (!hero) return {};
    eng::GameObject* shoulder = nullptr;
    // The arm path starts below one of the hero's direct children, so each is tried in turn. If
    // none has it, the hero's own position stands in.
    for (eng::GameObject* child : hero->Children())
        if ((shoulder = child->Find("pelvis/torso/upperArmR"))) break;
    eng::Vec3 p = shoulder ? shoulder->transform().position() : hero->transform().position();
    return {p.x, p.y};
}

// Reads the animation state the hero is in at this moment and stores nothing. A missing hero or
// animator counts as still playing, so a caller needs a time limit of its own.
LevelRun::Outcome LevelRun::Verdict() const {
    eng::GameObject* hero = Hero();
    eng::Animator* animator = hero ? hero->GetComponentInChildren<eng::Animator>(true) : nullptr;
    std::string state;
    if (animator) state = animator->GetCurrentAnimatorStateInfo().name;
    if (state == "success") return Outcome::Won;
    if (state == "fail") return Outcome::Lost;
    return Outcome::Playing;
}

// Also 0 when there is no shared state, as in BulletsLeft. The number is the game's own counter,
// whereas LivingEnemies counts the objects themselves.
int LevelRun::EnemiesLeft() const {
    const GameManager2* shared = GameManager2::Instance();
    return shared ? shared->EnemyCount : 0;
}

int LevelRun::BulletsLeft() const {
    const GameManager2* shared = GameManager2::Instance();
    return shared ? shared->_currentBulletCount : 0;
}

int LevelRun::BulletsInFlight() const { return static_cast<int>(eng::FindObjectsOfType<Bullet>().size()); }

std::optional<eng::Vec2> LevelRun::FirstBullet() const {
    std::vector<Bullet*> bullets = eng::FindObjectsOfType<Bullet>();
    if (bullets.empty()) return std::nullopt;
    // With several bullets in flight, this is whichever one the object search lists first.
    eng::Vec3 p = bullets.front()->transform().position();
    return eng::Vec2{p.x, p.y};
}

// Hostages are Enemy objects too, told apart only by their flag, so they have to be left out here;
// HostagesHarmed counts the dead ones.
int LevelRun::LivingEnemies() const {
    int n = 0;
    for (const Enemy* e : eng::FindObjectsOfType<Enemy>())
        if (!e->ishostage && e->state != Enemy::EnemyState::Dead) ++n;
    return n;
}

int LevelRun::HostagesHarmed() const {
    int n = 0;
    for (const Enemy* e : eng::FindObjectsOfType<Enemy>())
        if (e->ishostage && e->state == Enemy::EnemyState::Dead) ++n;
    return n;
}

} // namespace levelcheck
