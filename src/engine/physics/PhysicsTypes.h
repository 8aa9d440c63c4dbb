#pragma once

namespace eng {

/// Registers the physics components and their content fields with the TypeRegistry (once per run;
/// later calls do nothing).
void RegisterPhysicsTypes();

} // namespace eng
