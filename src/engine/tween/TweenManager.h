/*
 * Declares the per-engine tween list and the record behind each Tween handle. Makers fill a Data
 * and pass it to Add, which takes ownership; handles then reach it by id through Find.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace eng {

/// Updates the current engine's tweens once a frame, after routines and delayed calls.
class TweenManager : public EngineSystem {
public:
    struct Data {
        uint64_t id = 0;
        uint32_t targetSlot = 0, targetGen = 0;
        bool hasTarget = false;
        // Both are in seconds, on real time when unscaled is set and on game time otherwise.
        float duration = 0, delay = 0;
        Ease ease = DefaultEase;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool autoKill = true;
        std::function<void()> readStart;
        std::function<void(float)> apply; // eased progress, 0 = start, 1 = end
        std::function<void()> onPlay, onUpdate, onComplete;
        // Includes the delay, so play begins once time reaches delay.
        double time = 0;
        int64_t createdFrame = -1;
        bool playStarted = false;
        // Survives Restart and Rewind, so the start value is read once per tween.
        bool startRead = false;
        bool paused = false;
        bool complete = false;
        bool killed = false;
    };

    static TweenManager& Get();
    Tween Add(std::unique_ptr<Data> d);
    Data* Find(uint64_t id) const;
    void Kill(Data& d, bool complete);
    void KillTarget(const Object& target, bool complete);
    size_t Count() const;

    void OnPhase(FramePhase p) override;

private:
    void Step(Data& d, float dt);
    void Finish(Data& d);
    // Sorted by id, which Find requires; append only.
    std::vector<std::unique_ptr<Data>> m_tweens;
    uint64_t m_nextId = 1;
};

} // namespace eng
