#pragma once
#include <string>
#include <vector>

/// One way the shipped tables break what the game relies on.
struct TableProblem {
    enum class Severity { Error, Warning };

    std::string table;   ///< asset path, e.g. "DataAssets/ChapterItem"
    std::string rule;    ///< the rule broken, e.g. "star above 0"
    std::string detail;  ///< where and how, e.g. "row 3 has star 0"
    Severity severity = Severity::Error;

    /// "DataAssets/ChapterItem: star above 0: row 3 has star 0", warnings prefixed "warning: ".
    std::string ToString() const;
};

/// Loads all thirteen tables afresh through the table source and checks row counts,
/// ids, value ranges and the cross-table references the game reads without checks.
/// Errors are faults the game would trip over; warnings are content that works but is
/// probably not meant (merge costs that differ within one rarity).
std::vector<TableProblem> CheckDataTables();

/// Start-up gate: logs every warning through `Tables::Log` and throws TableError listing
/// every error when there is one.
void RequireValidDataTables();
