#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 21 to 30.
std::vector<LevelDesign> ChapterThreeLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
