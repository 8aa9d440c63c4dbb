/*
 * Reads the shared body plan from the manifest and answers questions about it by part name. The
 * constructor copies the parts and the gun mount; PathOf and BodyOwner then climb the parent names
 * through Part, one up to the root, the other up to the first physical part. The climb ends only
 * if the parents form no loop.
 */
#include "RigPlan.h"

#include <stdexcept>

namespace content {

RigPlan::RigPlan(const Json& manifest) {
    const Json& rig = manifest.at("rig");
    for (const Json& p : rig.at("parts")) {
        RigPart part;
        part.name = p.at("name").get<std::string>();
        // The root has a null parent in the manifest; here an empty name stands for it and ends
        // both climbs.
        part.parent = p.at("parent").is_null() ? "" : p.at("parent").get<std::string>();
        part.jointX = p.at("joint")[0].get<double>();
        part.jointY = p.at("joint")[1].get<double>();
        part.restX = p.at("rest")[0].get<double>();
        part.restY = p.at("rest")[1].get<double>();
        for (int i = 0; i < 4; ++i) part.body[i] = p.at("body")[i].get<double>();
        part.order = p.at("order").get<int>();
        m_parts.push_back(part);
    }
    const Json& mount = rig.at("gunMount");
    m_gunMountParent = mount.at("parent").get<std::string>();
    m_gunMountX = mount.at("position")[0].get<double>();
    m_gunMountY = mount.at("position")[1].get<double>();
    m_gunMountOrder = mount.at("order").get<int>();
}

const RigPart& RigPlan::Part(const std::string& name) const {
    for (const RigPart& p : m_parts)
        if (p.name == name) return p;
    throw std::runtime_error("the body plan has no part \"" + name + "\"");
}

std::string RigPlan::PathOf(const std::string& name) const {
    const RigPart& p = Part(name);
    return p.parent.empty() ? p.name : PathOf(p.parent) + "/" + p.name;
}

const std::vector<std::pair<std::string, std::string>>& RigPlan::PhysicalParts() {
    static const std::vector<std::pair<std::string, std::string>> parts = {
        {"_body", "pelvis"},       {"_head", "head"},         {"_head1", "hat"},         {"_bigArmL", "upperArmL"},
        {"_bigArmR", "upperArmR"}, {"_smallArmL", "lowerArmL"}, {"_smallArmR", "lowerArmR"}, {"_bigLegL", "upperLegL"},
        {"_bigLegR", "upperLegR"}, {"_smallLegL", "lowerLegL"}, {"_smallLegR", "lowerLegR"}};
    return parts;
}

bool RigPlan::IsPhysical(const std::string& part) {
    for (const auto& [field, name] : PhysicalParts())
        if (name == part) return true;
    return false;
}

// A name that is neither physical nor in the plan throws in Part, and a chain without a physical
// ancestor gives an empty name.
std::string RigPlan::BodyOwner(const std::string& part) const {
    if (IsPhysical(part)) return part;
    const RigPart& p = Part(part);
    return p.parent.empty() ? "" : BodyOwner(p.parent);
}

} // namespace content
