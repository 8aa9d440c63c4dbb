#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 51 to 60.
std::vector<LevelDesign> ChapterSixLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
