/*
 * Plays effects and music through audio sources borrowed from the object pool or supplied by the
 * caller. A request first checks the mute setting in the saved record, then obtains a player,
 * gives it a clip and volume, and starts it. Players are remembered through handles and tested
 * with Live before later use, since the pool or a scene may have destroyed them. Awake has to run
 * before pooled sounds can start, as it loads the player templates.
 */
#include "game/foundation/ComAudio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/CompoundInterface/ObjectPool.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"

namespace {

// Effect players go back to the pool this long after they were lent, in seconds of game time.
constexpr float EffectLease = 10;

// Accepts null and returns null for it without logging; an object lacking a source is logged and
// also gives null, so callers test just the result.
eng::AudioSource* PlayerOf(eng::GameObject* go) {
    eng::AudioSource* source = go ? go->GetComponent<eng::AudioSource>() : nullptr;
    if (go && !source) eng::Log::ErrorOnce("ComAudio.noSource", "ComAudio: player \"", go->name(), "\" has no AudioSource");
    return source;
}

} // namespace

ComAudio* ComAudio::instance() { return Live(Registration<ComAudio>()); }

void ComAudio::Awake() {
    // The newest service replaces an earlier one as the registered instance.
    Registration<ComAudio>() = this;
    effectClip = eng::Resources::LoadTemplate("Sound/EffectClip");
    bgmClip = eng::Resources::LoadTemplate("Sound/BgmClip");
}

// MenuBtn becomes "Audio/MenuBtn". The returned reference stays valid while other types are added,
// because a map does not move its entries.
const std::string& ComAudio::ClipOf(AudioType type) {
    auto it = clipDic.find(type);
    if (it == clipDic.end()) {
        it = clipDic.emplace(type, std::string("Audio/") + AudioTypeName(type)).first;
        eng::AudioSystem::Current().LoadClip(it->second);
    }
    return it->second;
}

void ComAudio::PlaySound(AudioType type, bool f, eng::Transform*, int) {
    const SaveDataCom& record = SaveDataCom::Instance();
    // Tested before the pool is asked, so a muted effect borrows no player.
    if (record.MuteEffect || !effectClip) return;
    eng::GameObject* go = CompoundInterface::ObjectPool::Instance()->CreateObject(AudioTypeName(type), *effectClip,
                                                                                  &gameObject(), EffectLease);
    go->SetActive(true);
    eng::AudioSource* player = PlayerOf(go);
    if (!player) return;
    // A pooled player may still carry settings from its last use, so pitch, clip, volume and loop
    // are all set before Play.
    player->SetPitch(1);
    player->SetClip(ClipOf(type));
    player->SetVolume(record.EffectVolume);
    player->SetLoop(f);
    player->Play();
    effects.emplace_back(player);
    m_AudioType = type;
    m_source = player;
}

// Leaves the source's loop setting as the caller had it, and does not change the record of the
// last pooled effect.
void ComAudio::PlaySound(AudioType type, eng::AudioSource& source) {
    const SaveDataCom& record = SaveDataCom::Instance();
    if (record.MuteEffect) return;
    source.SetPitch(1);
    source.SetClip(ClipOf(type));
    source.SetVolume(record.EffectVolume);
    source.Play();
    effects.emplace_back(&source);
}

void ComAudio::ChangeBgm(AudioType type, bool f) {
    const SaveDataCom& record = SaveDataCom::Instance();
    if (record.MuteBgm) return;
    // One music player serves successive tracks: a new one is borrowed only when the handle no
    // longer leads to a live source.
    if (!Live(bgm)) {
        if (!bgmClip) return;
        // Time 0: the pool never takes the music player back; it goes when the pool is emptied.
        eng::GameObject* go =
            CompoundInterface::ObjectPool::Instance()->CreateObject(AudioTypeName(type), *bgmClip, &gameObject(), 0);
        go->SetActive(true);
        bgm = PlayerOf(go);
    }
    if (eng::AudioSource* player = Live(bgm)) {
        player->SetClip(ClipOf(type));
        player->SetVolume(record.BgmVolume);
        player->SetLoop(f);
        player->Play();
    }
}

void ComAudio::PauseBGM() {
    if (eng::AudioSource* player = Live(bgm)) player->Stop();
}

void ComAudio::ResumeBGM() {
    if (eng::AudioSource* player = Live(bgm)) player->Play();
}

void ComAudio::ChangeBgmVolume(float vol) {
    eng::AudioSource* player = Live(bgm);
    // Without a player the saved volume stays unchanged too.
    if (!player) return;
    SaveDataCom::Instance().BgmVolume = vol;
    player->SetVolume(vol);
}

void ComAudio::MuteEffect(bool mute) {
    SaveDataCom& record = SaveDataCom::Instance();
    record.MuteEffect = mute;
    // Sounds already playing run on at volume 0, so unmuting makes them audible again: with a
    // saved volume of 0.8 they go to 0 and back to 0.8. Handles to destroyed players are skipped.
    for (const auto& h : effects)
        if (eng::AudioSource* player = Live(h)) player->SetVolume(mute ? 0 : record.EffectVolume);
}

void ComAudio::MuteBgm(bool mute) {
    SaveDataCom& record = SaveDataCom::Instance();
    record.MuteBgm = mute;
    if (eng::AudioSource* player = Live(bgm)) player->SetVolume(mute ? 0 : record.BgmVolume);
}

void ComAudio::StartSceneMusic(AudioType music) {
    CompoundInterface::ObjectPool::Instance()->ClearAll();
    // Forgetting the old player makes ChangeBgm borrow a fresh one from the emptied pool. If music
    // is muted none is made, so the volume call below returns early and the saved volume is kept.
    bgm.Reset();
    ChangeBgm(music, true);
    ChangeBgmVolume(1);
}
