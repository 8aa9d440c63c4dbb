#pragma once

namespace eng {

/// Registers every engine component type that content can name (physics, UI, ...). Idempotent; the
/// app calls it after the asset root is set, before any scene loads.
void RegisterEngineTypes();

} // namespace eng
