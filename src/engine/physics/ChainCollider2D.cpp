/*
 * Folds the offset into the transform, so the stored points go to ShapeBuild unchanged.
 */
#include "engine/physics/ChainCollider2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void ChainCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    ShapeBuild::Chain(toBody * Affine2::Translate(offset()), m_points, m_loop, out);
}

} // namespace eng
