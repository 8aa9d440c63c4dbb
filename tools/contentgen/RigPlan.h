#pragma once
#include <string>
#include <vector>

#include "JsonText.h"

namespace content {

/// One part of the body plan every character shares (Art/manifest.json "rig.parts").
struct RigPart {
    std::string name;
    std::string parent; // empty for the root, the pelvis
    double jointX = 0, jointY = 0; // the pivot in the parent's frame
    double restX = 0, restY = 0;   // the pivot in the character's frame
    double body[4] = {0, 0, 0, 0}; // solid box [x0, y0, x1, y1] about the pivot
    int order = 0;                 // drawing order, higher on top
};

/// The body plan: parts parents first, the gun mount, and the eleven physical parts the rig's
/// physics switch knows by field name.
class RigPlan {
public:
    explicit RigPlan(const Json& manifest);

    const std::vector<RigPart>& Parts() const { return m_parts; }
    const RigPart& Part(const std::string& name) const;
    /// The part's object path below the rig object ("pelvis/torso/upperArmR").
    std::string PathOf(const std::string& name) const;

    const std::string& GunMountParent() const { return m_gunMountParent; }
    double GunMountX() const { return m_gunMountX; }
    double GunMountY() const { return m_gunMountY; }
    int GunMountOrder() const { return m_gunMountOrder; }

    /// Field name of `BodyPhysicsCtrl` → part carrying that rigid body, in the field order.
    static const std::vector<std::pair<std::string, std::string>>& PhysicalParts();
    /// The part whose rigid body carries `part`'s collider: itself when physical, else the nearest
    /// physical ancestor (hands and feet ride on their lower limbs, the torso on the pelvis).
    std::string BodyOwner(const std::string& part) const;
    static bool IsPhysical(const std::string& part);

private:
    std::vector<RigPart> m_parts;
    std::string m_gunMountParent;
    double m_gunMountX = 0, m_gunMountY = 0;
    int m_gunMountOrder = 0;
};

} // namespace content
