/*
 * Numbers work by frame; between frames, a frameCount of 8 gives 7.
 */
#include "engine/core/Time.h"


namespace eng {

int64_t Time::CurrentFrame() {
    const State& s = Current();
    return s.inFrame ? s.frameCount : s.frameCount - 1;
}

} // namespace eng
