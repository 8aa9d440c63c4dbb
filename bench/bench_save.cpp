// One save of a well-played record: serialise, encipher, write to a temporary file, fsync,
// rename over the save file. `make bench` runs it.
#include "engine/core/FakeClock.h"
#include "engine/core/Settings.h"
#include "game/foundation/SaveCodec.h"
#include "game/foundation/SaveStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The benchmark links no test support, so it keeps its own scratch directory.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        path = (std::filesystem::temp_directory_path() / "ricochet-bench-XXXXXX").string();
        if (!mkdtemp(path.data())) path.clear();
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

SaveDataCom PlayedRecord(const eng::Clock& clock) {
    SaveDataCom r = SaveDataCom::GetDefaultSaveData();
    r.TotalGoldCount = 123456;
    r.TotalDiamondCount = 789;
    r.CurrentLevel = r.LevelToShow = 87;
    r.UnLockHeroIdList = std::vector<int>{};
    r.UnLockGunIdList = std::vector<int>{};
    for (int i = 0; i < 40; ++i) {
        r.SetHeroLevelDic(i, 1 + i % 5);
        r.SetHeroSkinlDic(i, i % 2);
        r.SetGunLevelDic(i, 1 + i % 7);
        r.SetGunSkinlDic(i, i % 2);
        r.UnLockHeroIdList->push_back(i + 1);
        r.UnLockGunIdList->push_back(i + 1);
    }
    for (int level = 5; level <= 85; level += 5) r.SetBoxOrKeyDic(level, true);
    r.EndActiveDay = clock.Now().AddDays(3);
    r.LastSignInDay = r.LastLoginRewardDay = clock.Now();
    r.BgmVolume = 0.7f;
    return r;
}

void BM_SaveRecord(benchmark::State& state) {
    ScratchDir dir;
    if (dir.path.empty()) {
        state.SkipWithError("no scratch directory");
        return;
    }
    eng::FakeClock clock(*eng::DateTime::FromCivil(2024, 5, 1, 12, 0, 0, 1234567, eng::DateKind::Local), 3600);
    eng::Settings settings = eng::Settings::Load();
    SaveStore store(dir.path, settings, clock);
    store.EnsureDefaultFile();
    SaveDataCom record = PlayedRecord(clock);
    for (auto _ : state) {
        if (!store.Save(record)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

// The same save without the file: how much of it is ours rather than the storage's.
void BM_EncodeRecord(benchmark::State& state) {
    eng::FakeClock clock(*eng::DateTime::FromCivil(2024, 5, 1, 12, 0, 0, 1234567, eng::DateKind::Local), 3600);
    eng::Settings settings = eng::Settings::Load();
    SaveDataCom record = PlayedRecord(clock);
    for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::Encode(record, settings.SaveKey(), clock));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

// A record whose dictionary has grown far beyond any real player's: the save must stay linear in
// its size, since it runs on the main thread (100,000 keys should take well under 50 ms).
void BM_EncodeLargeDictionary(benchmark::State& state) {
    eng::FakeClock clock(*eng::DateTime::FromCivil(2024, 5, 1, 12, 0, 0, 1234567, eng::DateKind::Local), 3600);
    eng::Settings settings = eng::Settings::Load();
    SaveDataCom record = PlayedRecord(clock);
    const int keys = static_cast<int>(state.range(0));
    for (int i = 0; i < keys; ++i) record.SetBoxOrKeyDic(i, i % 3 == 0);
    for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::Encode(record, settings.SaveKey(), clock));
    state.SetComplexityN(keys);
}
BENCHMARK(BM_EncodeLargeDictionary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
