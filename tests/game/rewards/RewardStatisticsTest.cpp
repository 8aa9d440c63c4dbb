/*
 * Plays the capsule and box rules many times over and compares how often each outcome came up with
 * the share computed from the tables. Weights and BoxExperiment work out the expected shares, the
 * loops count what the rules gave, and Experiment::Check judges the counts at the end. The rules
 * and the tests work on one record, so the capsule tests set its counters and diamonds before each
 * draw: that choice decides which roll table the draw uses and whether it can be paid for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/DataTable.h"
#include "game/rewards/BoxRoll.h"
#include "game/rewards/CapsuleResultRules.h"
#include "game/rewards/CapsuleRules.h"
#include "RewardsFixture.h"

// Long runs of the real rules with the fixed seed, over the shipped tables. An outcome of
// probability p seen k times in n trials passes when |k - np| <= 5 sqrt(np(1 - p)): a fair source
// fails one such check in about 1.7 million, so with some two hundred checks here a failure
// means the rules, not the luck. Outcomes of probability 0 must never be seen.

namespace {

// Used for the counts and for the mean fragment amounts. For p = 0.5 over 100000 trials one sigma
// is sqrt(25000), about 158, so a count may stray about 790 from 50000.
constexpr double Sigmas = 5.0;
constexpr int Runs = 100000;

// Expected probabilities and observed counts of one experiment, by outcome name.
struct Experiment {
    std::string name;
    long trials = 0;
    std::map<std::string, double> expected;
    std::map<std::string, long> seen;

    // Joins the two maps by outcome name, so the code that counts must spell a name exactly as the
    // code that expects it.
    void Check() const {
        std::printf("%s (%ld trials, tolerance %.0f sigma)\n", name.c_str(), trials, Sigmas);
        // The second loop walks the expected names alone, so a stray outcome has to be caught
        // here.
        for (const auto& [outcome, count] : seen) {
            EXPECT_TRUE(expected.contains(outcome)) << name << ": " << outcome << " should never occur";
        }
        for (const auto& [outcome, p] : expected) {
            auto it = seen.find(outcome);
            // An expected outcome that never came up has no entry in seen; it counts as 0 and is
            // still judged.
            const long k = it == seen.end() ? 0 : it->second;
            const double mean = trials * p;
            const double sd = std::sqrt(trials * p * (1 - p));
            // sd is 0 for an outcome of probability 0, and z is then printed as 0 instead of
            // dividing by it.
            const double z = sd > 0 ? (k - mean) / sd : 0;
            std::printf("  %-24s expected %.5f  observed %.5f  z %+.2f\n", outcome.c_str(), p,
                        static_cast<double>(k) / trials, z);
            if (p == 0) {
                EXPECT_EQ(k, 0) << name << ": " << outcome;
            } else {
                EXPECT_LE(std::abs(k - mean), Sigmas * sd)
                    << name << ": " << outcome << " seen " << k << " times, " << mean << " expected";
            }
        }
    }
};

// The probability of each word in a roll table: the width of its band over the range.
std::map<std::string, double> Weights(CapsuleRoll roll) {
    std::map<std::string, double> p;
    const int range = RollRange(roll);
    // Walks the whole range, 1 and range included, so the shares are exact and not sampled. A word
    // that owns 20 of 100 values collects 20 times 0.01, which is 0.2.
    for (int v = 1; v <= range; ++v) p[std::string(WordText(WordForRoll(roll, v)))] += 1.0 / range;
    return p;
}

class RewardStatistics : public RewardsFixture {
protected:
    // Built on the fixture's own record, shared state and clock: what a test writes to record is
    // what the next draw sees.
    CapsuleRules rules{record, shared, clock};

    // The amounts each colour's fragment results paid.
    std::map<int, std::vector<int>> amounts;

    // Counts one word of a draw; i picks the word in a ten-draw. at() throws if the draw holds
    // fewer words, so a draw without a result cannot be counted as one.
    void Note(Experiment& e, const CapsuleDraw& draw, std::size_t i = 0) {
        ++e.trials;
        const CapsuleWord word = draw.words.at(i);
        ++e.seen[std::string(WordText(word))];
    }
};

// The three kinds of draw take turns on one record, so each sets the hero counter first; otherwise
// the draw before it would decide whether this one is a pity draw.
TEST_F(RewardStatistics, SingleDrawsFollowThePaidFreeAndPityTables) {
    Experiment paid{"paid single draw", 0, Weights(CapsuleRoll::Paid)};
    Experiment free{"free draw", 0, Weights(CapsuleRoll::Free)};
    Experiment pity{"pity draw", 0, Weights(CapsuleRoll::Pity)};
    for (int i = 0; i < Runs; ++i) {
        record.CapsuleHeroTime = 0;
        // Refilled to exactly one price on each pass: that is enough for a draw, and the diamonds
        // cannot run out over the long loop.
        record.TotalDiamondCount = CapsuleRules::SinglePrice;
        CapsuleDraw draw = rules.DrawOne(CapsuleKind::Hero);
        ASSERT_FALSE(draw.pity);
        Note(paid, draw);
        // A whole item has no fragment amount to record. The amount is read at once, before the
        // free and pity draws below can replace it in the shared state.
        if (!IsWhole(draw.words[0])) amounts[ColourOf(draw.words[0])].push_back(shared.CapsuleRewardCount);

        record.CapsuleHeroTime = 0;
        rules.FreeDrawCountdownEnded();
        draw = rules.DrawFree(CapsuleKind::Hero);
        ASSERT_FALSE(draw.pity);
        Note(free, draw);

        // One short of PityDraw, so the draw that follows is the one that reaches it and must use
        // the pity table.
        record.CapsuleHeroTime = CapsuleRules::PityDraw - 1;
        record.TotalDiamondCount = CapsuleRules::SinglePrice;
        draw = rules.DrawOne(CapsuleKind::Hero);
        ASSERT_TRUE(draw.pity);
        Note(pity, draw);
    }
    paid.Check();
    free.Check();
    pity.Check();

    // Fragment amounts: uniform over the colour's bounds, both ends included.
    const EggCapsuleItemManager* eggs = EggCapsuleItemManager::Instance();
    std::printf("fragment amounts of the paid draws\n");
    for (const auto& [colour, paidAmounts] : amounts) {
        const EggCapsuleItem& row = eggs->dataArray[static_cast<std::size_t>(colour)];
        long long sum = 0;
        // Each starts at the opposite bound. The two equality checks below then fail both when an
        // amount falls outside the bounds and when one of the ends is never paid.
        int low = row.MaxValue, high = row.MinValue;
        for (int a : paidAmounts) {
            sum += a;
            low = std::min(low, a);
            high = std::max(high, a);
        }
        const double n = static_cast<double>(paidAmounts.size());
        const double values = row.MaxValue - row.MinValue + 1;
        const double expectedMean = (row.MinValue + row.MaxValue) / 2.0;
        // A uniform pick among v whole numbers has variance (v * v - 1) / 12, and the mean of n
        // picks has that divided by n. With 10 values and 100 results: 99 / 12 / 100 = 0.0825, a
        // deviation of about 0.29.
        const double sdOfMean = std::sqrt((values * values - 1) / 12.0 / n);
        const double mean = static_cast<double>(sum) / n;
        std::printf("  colour %d: %zu results, bounds %d..%d, seen %d..%d, mean %.2f (expected %.2f, z %+.2f)\n",
                    colour, paidAmounts.size(), row.MinValue, row.MaxValue, low, high, mean, expectedMean,
                    (mean - expectedMean) / sdOfMean);
        EXPECT_EQ(low, row.MinValue) << colour;
        EXPECT_EQ(high, row.MaxValue) << colour;
        EXPECT_LE(std::abs(mean - expectedMean), Sigmas * sdOfMean) << colour;
    }
}

TEST_F(RewardStatistics, TenDrawsGiveNineFragmentsAndAPurpleToRedItem) {
    CapsuleResultRules results{record, shared};
    Experiment ordinary{"ten-draw, draws 1 to 9", 0, Weights(CapsuleRoll::TenOrdinary)};
    Experiment last{"ten-draw, draw 10", 0, Weights(CapsuleRoll::TenLast)};
    for (int i = 0; i < Runs; ++i) {
        record.TotalDiamondCount = CapsuleRules::TenPrice;
        CapsuleDraw draw = rules.DrawTen(CapsuleKind::Gun);
        ASSERT_EQ(draw.words.size(), 10u);
        // Draws 1 to 9 share one table and are pooled, so this experiment has nine trials for each
        // ten-draw; the tenth word has a table of its own.
        for (std::size_t d = 0; d < 9; ++d) Note(ordinary, draw, d);
        Note(last, draw, 9);
        results.SummaryClosed();
    }
    // The gun counter stands at 0 after all these ten-draws, so they bring no later single draw
    // nearer to pity.
    EXPECT_EQ(record.CapsuleGunTime, 0);
    ordinary.Check();
    last.Check();
}

TEST_F(RewardStatistics, AWholeItemIsAnyCandidateOfItsRarityWithEqualChance) {
    const CapsuleHeroRewardItemManager* candidates = CapsuleHeroRewardItemManager::Instance();
    std::map<int, int> perRarity;
    for (const CapsuleHeroRewardItem& row : candidates->dataArray) ++perRarity[row.Raity];
    const std::map<std::string, double> rarity = Weights(CapsuleRoll::Pity);
    const char* names[] = {"green", "blue", "purple", "gold", "red"};
    Experiment heroes{"hero chosen by a pity draw"};
    for (const CapsuleHeroRewardItem& row : candidates->dataArray) {
        // Raity counts from 1, hence the - 1. A rarity with share 0.5 and 4 candidates gives each
        // of them 0.125. at() throws if a candidate's rarity is not a word of the pity table.
        heroes.expected["hero " + std::to_string(row.Id)] = rarity.at(names[row.Raity - 1]) / perRarity[row.Raity];
    }
    for (int i = 0; i < Runs; ++i) {
        record.CapsuleHeroTime = CapsuleRules::PityDraw - 1;
        record.TotalDiamondCount = CapsuleRules::SinglePrice;
        rules.DrawOne(CapsuleKind::Hero);
        ++heroes.trials;
        ++heroes.seen["hero " + std::to_string(shared.CapsuleRewardId)];
    }
    heroes.Check();
}

// Every (row, amount) of a box table: a row with chance 1/rows, then an entry with chance
// 1/length, an entry of 0 paying the first entry.
template <class RowT>
Experiment BoxExperiment(const char* name) {
    Experiment e{name};
    const DataTable<RowT>* table = DataTable<RowT>::Instance();
    const double rows = table->Count();
    for (int r = 0; r < table->Count(); ++r) {
        const std::vector<int>& list = table->dataArray[static_cast<std::size_t>(r)].countList;
        for (int a : list) {
            // Added up because several entries can pay the same amount. In a table of 2 rows, a
            // row {5, 0, 8} gives each entry 1/6; the 0 pays 5 too, so 5 has 2/6 and 8 has 1/6.
            e.expected["row " + std::to_string(r) + " pays " + std::to_string(a == 0 ? list.front() : a)] +=
                1.0 / rows / static_cast<double>(list.size());
        }
    }
    return e;
}

// Opens Runs boxes of one kind. RowT chooses the table behind the expected shares and kind the box
// that is really opened, so a caller must pass two that belong together.
template <class RowT>
void RollBoxes(SaveDataCom& record, BoxKind kind, const char* name) {
    Experiment e = BoxExperiment<RowT>(name);
    Experiment kinds{std::string(name) + ", fragment kind", 0, {{"hero", 0.5}, {"gun", 0.5}}};
    BoxRoll roll(record, false);
    long long diamonds = 0, coins = 0, fragments = 0;
    // A copy, because the record still holds what earlier calls paid into it; the totals below are
    // compared as differences.
    SaveDataCom before = record;
    for (int i = 0; i < Runs; ++i) {
        BoxReward reward = roll.Open(static_cast<int>(kind));
        ++e.trials;
        ++e.seen["row " + std::to_string(reward.row) + " pays " + std::to_string(reward.amount)];
        switch (reward.what) {
        case BoxReward::What::Diamonds: diamonds += reward.amount; break;
        case BoxReward::What::Coins: coins += reward.amount; break;
        case BoxReward::What::HeroFragments:
        case BoxReward::What::GunFragments:
            fragments += reward.amount;
            // Counted only for boxes that paid fragments, so the even split between hero and gun
            // is measured among those alone.
            ++kinds.trials;
            ++kinds.seen[reward.what == BoxReward::What::HeroFragments ? "hero" : "gun"];
            break;
        case BoxReward::What::Nothing: ADD_FAILURE() << "a shipped box gave nothing"; break;
        }
    }
    e.Check();
    kinds.Check();
    // What the rewards said they paid is what the record received.
    EXPECT_EQ(record.TotalDiamondCount - before.TotalDiamondCount, diamonds);
    EXPECT_EQ(record.TotalGoldCount - before.TotalGoldCount, coins);
    long long pools = 0;
    // Fragments are kept per colour, 1 to 5, for heroes and guns apart, while the rewards were
    // summed in one figure; the pools are added up to match it.
    for (int r = 1; r <= 5; ++r) {
        pools += record.HeroFragment(r) + record.GunFragment(r);
        pools -= before.HeroFragment(r) + before.GunFragment(r);
    }
    EXPECT_EQ(pools, fragments);
    std::printf("  paid per box: %.2f diamonds, %.2f coins, %.2f fragments\n", double(diamonds) / Runs,
                double(coins) / Runs, double(fragments) / Runs);
}

TEST_F(RewardStatistics, BoxRollsPayWhatTheirTablesSay) {
    RollBoxes<GoldBoxItem>(record, BoxKind::Gold, "gold box");
    RollBoxes<SilverBoxItem>(record, BoxKind::Silver, "silver box");
    RollBoxes<IronBoxItem>(record, BoxKind::Iron, "iron box");
    EXPECT_EQ(record.OpenGoldBoxCount, Runs);
    EXPECT_EQ(record.OpenSliverBoxCount, Runs);
    EXPECT_EQ(record.OpenIronBoxCount, Runs);
}

}  // namespace
