#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ShotSearch.h"

namespace levelcheck {

/// Checks levels in parallel: each level in a process of its own (the engine is one per process),
/// at most `jobs` at a time, each with a save folder of its own under a temporary folder. Reports
/// come back in the order of `levels`; a level whose process failed reports why. `trickOf`, when
/// given, says what each level's trick rules out.
std::vector<LevelReport> CheckLevels(const std::vector<int>& levels, const SearchOptions& base, int jobs,
                                     const std::function<TrickRule(int)>& trickOf = {});

/// The level scenes shipped under `assetDir`: every "Scenes/<n>.json", in order of n.
std::vector<int> ShippedLevels(const std::string& assetDir);

/// The report as a table, one level a line.
std::string FormatReports(const std::vector<LevelReport>& reports);

} // namespace levelcheck
