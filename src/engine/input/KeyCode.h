#pragma once

namespace eng {

/// The keys the game reads. Escape is also the phone's back button.
enum class KeyCode { Space, Escape, F11 };

} // namespace eng
