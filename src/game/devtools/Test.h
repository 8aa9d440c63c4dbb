#pragma once
#include "engine/core/Component.h"

// A placeholder a test scene carries; it does nothing.
class Test : public eng::Component {};
