/*
 * Joins the ten chapters' levels, in chapter order, into one list built on first use and then
 * shared by reference.
 */
#include "LevelShapes.h"

namespace content {
namespace {

std::vector<LevelDesign> Make() {
    std::vector<LevelDesign> v;
    for (auto chapter : {ChapterOneLevels, ChapterTwoLevels, ChapterThreeLevels, ChapterFourLevels,
                         ChapterFiveLevels, ChapterSixLevels, ChapterSevenLevels, ChapterEightLevels,
                         ChapterNineLevels, ChapterTenLevels})
        for (LevelDesign& d : chapter()) v.push_back(std::move(d));
    return v;
}

} // namespace

const std::vector<LevelDesign>& LevelDesigns() {
    static const std::vector<LevelDesign> designs = Make();
    return designs;
}

} // namespace content
