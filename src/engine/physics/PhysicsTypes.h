#pragma once

namespace eng {

/// Registers the physics components and their content fields with the TypeRegistry (once per run;
/// later calls do nothing), and reads the layer matrix so content can name its layers: call it
/// once the asset root is set (LayerMatrix::Global().LoadAsset() re-reads the matrix).
void RegisterPhysicsTypes();

} // namespace eng
