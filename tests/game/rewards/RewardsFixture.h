#pragma once
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/FakeClock.h"
#include "engine/core/Random.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TablesFixture.h"

// A new player's record, a fresh shared state and a still clock over the shipped tables (a test
// may replace one), with the one random source seeded the same for every test.
class RewardsFixture : public TablesFixture {
public:
    static constexpr unsigned Seed = 20270102;

    static eng::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return *eng::DateTime::FromCivil(year, month, day, hour, minute, second, 0, eng::DateKind::Local);
    }

protected:
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    GameManager2 shared;
    eng::FakeClock clock{At(2026, 3, 10, 12)};

    void SetUp() override {
        TablesFixture::SetUp();
        eng::Random::Seed(Seed);
    }
};
