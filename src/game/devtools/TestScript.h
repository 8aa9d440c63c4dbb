#pragma once
#include "engine/core/Component.h"

// A second placeholder of the test scenes; it does nothing either.
class TestScript : public eng::Component {};
