#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 71 to 80.
std::vector<LevelDesign> ChapterEightLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
