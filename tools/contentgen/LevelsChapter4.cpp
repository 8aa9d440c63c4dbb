#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 31 to 40.
std::vector<LevelDesign> ChapterFourLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
