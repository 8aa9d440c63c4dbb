#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/foundation/AudioType.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}

// The game's sound service, placed in every scene but "Load": effects on players lent from the
// effect pool, the one music player, and the mute and volume settings of the stored record.
// Reach it through `instance()`, which is null while no service exists: callers skip then.
class ComAudio : public eng::Component {
public:
    // The service created last, or null when there is none (or it is gone).
    static ComAudio* instance();

    // Type to its clip's resource path, "Audio/" + the type's name; filled on first use.
    std::map<AudioType, std::string> clipDic;
    // Player templates "Sound/EffectClip" and "Sound/BgmClip", loaded when the service is created.
    eng::GameObject* effectClip = nullptr;
    eng::GameObject* bgmClip = nullptr;
    // The music player, or none.
    eng::Handle<eng::AudioSource> bgm;
    // Every effect player handed out, in order of use; a player lent again is listed again.
    std::vector<eng::Handle<eng::AudioSource>> effects;
    // The last effect started by the first PlaySound form.
    AudioType m_AudioType = AudioType::BattleBGM;
    eng::Handle<eng::AudioSource> m_source;

    // Plays `type` on a player lent from the effect pool for 10 s of game time, looping when `f`;
    // nothing while effects are muted. `m_transform` and `idnex` are not used.
    void PlaySound(AudioType type, bool f = false, eng::Transform* m_transform = nullptr, int idnex = 0);
    // Plays `type` on the caller's own player; nothing while effects are muted.
    void PlaySound(AudioType type, eng::AudioSource& source);
    // Starts `type` as the music from its beginning, looping when `f`, making the music player on
    // first use; nothing while music is muted.
    void ChangeBgm(AudioType type, bool f);
    // Stops the music; `ResumeBGM` starts it again from its beginning.
    void PauseBGM();
    void ResumeBGM();
    // With a music player: stores `vol` as the record's music volume and applies it.
    void ChangeBgmVolume(float vol);
    // Store the mute setting and silence or restore what is playing.
    void MuteEffect(bool mute);
    void MuteBgm(bool mute);
    // What a scene with music does first: empty the effect pool, forget the music player, start
    // `music` looping and set the music volume to 1.
    void StartSceneMusic(AudioType music);

private:
    void Awake() override;

    // The clip path of `type`, loading the clip on its first request.
    const std::string& ClipOf(AudioType type);
};
