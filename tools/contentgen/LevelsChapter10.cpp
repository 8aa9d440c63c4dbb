#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 91 to 100.
std::vector<LevelDesign> ChapterTenLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
