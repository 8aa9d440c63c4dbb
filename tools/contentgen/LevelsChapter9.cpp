#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 81 to 90.
std::vector<LevelDesign> ChapterNineLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
