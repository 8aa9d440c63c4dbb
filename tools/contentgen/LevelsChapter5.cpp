#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 41 to 50.
std::vector<LevelDesign> ChapterFiveLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
