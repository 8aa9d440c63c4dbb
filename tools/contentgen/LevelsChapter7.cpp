#include "LevelShapes.h"
#include "PropTemplates.h"

namespace content {

// Levels 61 to 70.
std::vector<LevelDesign> ChapterSevenLevels() {
    std::vector<LevelDesign> v;
    return v;
}

} // namespace content
