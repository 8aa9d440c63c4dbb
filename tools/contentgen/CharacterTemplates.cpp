#include "CharacterTemplates.h"

#include <algorithm>
#include <functional>
#include <map>

#include "AnimContent.h"

namespace content {
namespace {

// A boss is an enemy rig in the hero's second skin, driven by its own `Boss`.
enum class Kind { Hero, Enemy, Boss };

// What tells one base rig from another. RigWriter keeps a reference to it, so it has to outlive
// the writer.
struct Character {
    Kind kind;
    std::string rootName;  // the template's root object
    std::string rigName;   // the object with the animator and the sprite library
    std::string artName;   // the folder under Characters/
};

// Layers a living character's standing box meets: not the bullets (they pass through characters)
// and not the ragdolls.
Json StandingMask() { return Json::array({"Default", "Water", "Body", "Heavy", "Dissolvable"}); }

struct HingeLimit {
    double lower, upper;
};
// Joint limits of the ragdoll, degrees of the part against its parent body (the facing of a rig
// that is mirrored is the engine's business). Shoulders swing freely.
const std::map<std::string, HingeLimit>& Limits() {
    // A physical part that is missing here gets a hinge without limits. Elbows and knees bend
    // opposite ways: a forearm from -10 to 150, a lower leg from -140 to 5.
    static const std::map<std::string, HingeLimit> limits = {
        {"head", {-40, 40}},       {"hat", {-15, 15}},        {"lowerArmL", {-10, 150}}, {"lowerArmR", {-10, 150}},
        {"upperLegL", {-40, 110}}, {"upperLegR", {-40, 110}}, {"lowerLegL", {-140, 5}},  {"lowerLegR", {-140, 5}}};
    return limits;
}

// The solid box of a physical part: its own, grown to hold the parts that ride on it (the torso on
// the pelvis, a hand or a foot on its lower limb) as they stand at rest. Only the physical parts
// carry colliders, so every solid piece of a ragdoll is on a part that changes layer with it.
Json Box(const RigPlan& plan, const RigPart& p, double density) {
    double box[4] = {p.body[0], p.body[1], p.body[2], p.body[3]};
    // A std::function, since a lambda held in auto could not call itself by name. The offsets ox
    // and oy carry the parent's joint relative to p down the recursion.
    std::function<void(const RigPart&, double, double)> grow = [&](const RigPart& parent, double ox, double oy) {
        for (const RigPart& child : plan.Parts()) {
            // A physical child has a box of its own, so the walk stops there and takes in nothing
            // below it either.
            if (child.parent != parent.name || RigPlan::IsPhysical(child.name)) continue;
            const double x = ox + child.jointX, y = oy + child.jointY;
            box[0] = std::min(box[0], x + child.body[0]);
            box[1] = std::min(box[1], y + child.body[1]);
            box[2] = std::max(box[2], x + child.body[2]);
            box[3] = std::max(box[3], y + child.body[3]);
            grow(child, x, y);
        }
    };
    grow(p, 0, 0);
    // Edges become size and centre: from -0.2 to 0.4 across gives a width of 0.6 and an offset of
    // 0.1, which keeps the collider on the limb when that is not centred on the joint.
    return {{"type", "BoxCollider2D"},
            {"size", Pt(box[2] - box[0], box[3] - box[1])},
            {"offset", Pt((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)},
            {"density", density}};
}

class RigWriter {
public:
    RigWriter(const RigPlan& plan, const Character& c) : m_plan(plan), m_c(c) {}

    Json Bone(const RigPart& p) const {
        const std::string label = m_c.kind == Kind::Boss ? "01" : "00";
        Json bone = {{"name", p.name}, {"id", p.name}, {"position", Pt(p.jointX, p.jointY)}};
        // A bullet that meets a part finds whom it hit by the tag: an enemy, or the boss.
        if (m_c.kind == Kind::Enemy) bone["tag"] = "Enemy";
        if (m_c.kind == Kind::Boss) bone["tag"] = "Boss";
        bone["layer"] = "Body";
        Json comps = Json::array();
        comps.push_back({{"type", "SpriteRenderer"}, {"sortingLayerName", "Middle"}, {"sortingOrder", p.order}});
        comps.push_back({{"type", "SpriteResolver"}, {"label", label}});
        if (RigPlan::IsPhysical(p.name)) {
            comps.push_back({{"type", "Rigidbody2D"}, {"simulated", false}});
            comps.push_back(Box(m_plan, p, 3));
        }
        if (RigPlan::IsPhysical(p.name) && !p.parent.empty()) {
            Json hinge = {{"type", "HingeJoint2D"},
                          {"connectedBody", "@" + m_plan.BodyOwner(p.parent)},
                          {"autoConfigureConnectedAnchor", true}};
            if (auto it = Limits().find(p.name); it != Limits().end()) {
                hinge["useLimits"] = true;
                hinge["lowerAngle"] = it->second.lower;
                hinge["upperAngle"] = it->second.upper;
            }
            comps.push_back(hinge);
        }
        bone["components"] = comps;

        Json children = Json::array();
        if (p.name == "head") {
            children.push_back(DeadFace(p));
            if (m_c.kind == Kind::Enemy) {
                children.push_back(HeadZone());
                children.push_back(HeadTop());
                children.push_back(BloodSpot("BloodPos1", 0, 0.22));
            }
        }
        if (p.name == "torso" && m_c.kind == Kind::Enemy) children.push_back(BloodSpot("BloodPos0", 0, 0.26));
        if (p.name == m_plan.GunMountParent()) children.push_back(GunMount());
        if (p.name == "lowerArmL") children.push_back({{"name", "Ani_hand_L"}, {"id", "aniHandL"}});
        if (p.name == "lowerArmR") children.push_back({{"name", "Ani_hand_R"}, {"id", "aniHandR"}});
        for (const RigPart& child : m_plan.Parts())
            if (child.parent == p.name) children.push_back(Bone(child));
        if (!children.empty()) bone["children"] = children;
        return bone;
    }

    // Puts the animator, sprite library and control components on the object with id rig, so the
    // callers can aim several fields at it. The extra components come after the shared ones, and
    // the extra children after the skeleton.
    Json Rig(const std::string& controller, const std::vector<Json>& extraComponents, const Json& extraChildren) const {
        Json comps = Json::array();
        comps.push_back({{"type", "Animator"}, {"controller", controller}, {"keepAnimatorStateOnDisable", true}});
        comps.push_back({{"type", "SpriteLibrary"}, {"spriteLibraryAsset", CharacterLibraryPath(m_c.artName)}});
        comps.push_back({{"type", "BodySkinCtrl"}});
        Json physics = {{"type", "BodyPhysicsCtrl"}};
        for (const auto& [field, part] : RigPlan::PhysicalParts()) physics[field] = "@" + part;
        physics["_gun"] = "@gunMount";
        physics["_body2"] = "@torso";
        // The targets exist just in the hero's rig, where HeroLimbs adds them; on other kinds
        // these references would point at nothing.
        if (m_c.kind == Kind::Hero) {
            physics["_limb_hand_L_Target"] = "@targetL";
            physics["_limb_hand_R_Target"] = "@targetR";
        }
        physics["_Ani_hand_L"] = "@aniHandL";
        physics["_Ani_hand_R"] = "@aniHandR";
        comps.push_back(physics);
        for (const Json& c : extraComponents) comps.push_back(c);
        // The first part in the plan has to be the root of the skeleton, since the whole tree is
        // written from it.
        Json children = Json::array({Bone(m_plan.Parts().front())});
        for (const Json& c : extraChildren) children.push_back(c);
        return {{"name", m_c.rigName}, {"id", "rig"}, {"components", comps}, {"children", children}};
    }

private:
    Json DeadFace(const RigPart& head) const {
        return {{"name", DeadFacePart},
                {"active", false},
                {"components", Json::array({{{"type", "SpriteRenderer"}, {"sortingLayerName", "Middle"}, {"sortingOrder", head.order}},
                                             {{"type", "SpriteResolver"}, {"label", m_c.kind == Kind::Boss ? "01" : "00"}}})}};
    }
    // The head-and-heel zone: a trigger riding on the head (the aim and the props find it by tag).
    Json HeadZone() const {
        Json comps = Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                  {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.24}, {"offset", Pt(0.01, 0.25)}}});
        // The boss takes its hits through its own target, not as a character.
        if (m_c.kind != Kind::Boss) comps.push_back({{"type", "HeadAndHeel"}});
        return {{"name", "HeadTrigger"}, {"tag", "Head"}, {"layer", "Body"}, {"components", comps}};
    }
    // The crown of the head, where falling weights land; hidden when the character dies.
    Json HeadTop() const {
        return {{"name", "HeadTop"},
                {"id", "headTop"},
                {"tag", "Enemy"},
                {"layer", "Body"},
                {"position", Pt(0.01, 0.5)},
                {"components", Json::array({{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                            {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", Pt(0.4, 0.1)}}})}};
    }
    Json BloodSpot(const std::string& name, double x, double y) const {
        return {{"name", name}, {"id", name}, {"position", Pt(x, y)}};
    }
    // The gun mount: the held gun's grip sits here and the gun points along the forearm.
    Json GunMount() const {
        return {{"name", "GunMount"}, {"id", "gunMount"}, {"position", Pt(m_plan.GunMountX(), m_plan.GunMountY())},
                {"rotation", -90}};
    }

    const RigPlan& m_plan;
    const Character& m_c;
};

// The hands of the hero: the gun arm (the near one) reaches for the aim target, the other hand for
// the gun's fore grip. The targets' parent objects carry the solvers, so switching a parent off
// hands its arm back to the animation.
Json HeroLimbs(const RigPlan& plan) {
    const RigPart& shoulder = plan.Part("upperArmR");
    auto limb = [&](const std::string& holder, const std::string& solverId, const std::string& side,
                    const std::string& targetName, const std::string& targetId, double tx, double ty) {
        return Json{{"name", holder},
                    {"id", solverId},
                    {"components", Json::array({{{"type", "LimbSolver2D"},
                                                 {"upper", "@upperArm" + side},
                                                 {"lower", "@lowerArm" + side},
                                                 {"effector", "@hand" + side},
                                                 {"target", "@" + targetId},
                                                 {"flip", true}}})},
                    {"children", Json::array({{{"name", targetName}, {"id", targetId}, {"position", Pt(tx, ty)}}})}};
    };
    // The letters cross over: the object called IK_hand_L drives the right arm and IK_hand_R the
    // left. The first target stands 4 ahead at shoulder height, which aims level; the second is
    // 0.55 ahead and 0.05 lower, in reach of the supporting hand.
    return Json::array({limb("IK_hand_L", "solverL", "R", "_limb_hand_L_Target", "targetL", 4, shoulder.restY),
                        limb("IK_hand_R", "solverR", "L", "_limb_hand_R_Target", "targetR", 0.55, shoulder.restY - 0.05)});
}

// Created disabled and with no points, so nothing shows until it is filled and enabled. World
// space means the points do not move with the hero.
Json AimLine(const std::string& name, const std::string& id) {
    return {{"name", name},
            {"id", id},
            {"components", Json::array({{{"type", "LineRenderer"},
                                         {"enabled", false},
                                         {"useWorldSpace", true},
                                         {"startWidth", 0.1},
                                         {"endWidth", 0.1},
                                         {"startColor", Json::array({1, 1, 0, 0.5})},
                                         {"endColor", Json::array({0, 1, 1, 0.5})},
                                         {"sortingLayerName", "Foreground"}}})}};
}

Json Paths(const std::vector<std::string>& v) { return Json(v); }

// The look's pictures are just the base's own default; Dressed replaces them in each hero
// template.
Json HeroBase(const RigPlan& plan, const HeroItem& look) {
    Character c{Kind::Hero, "Shooter", "Rig", look.prefab};
    RigWriter rig(plan, c);
    HeroClipLists clips = HeroClips();
    Json shooter = {{"type", "Shooter"},
                    {"_skin", "@rig"},
                    {"_physics", "@rig"},
                    {"_cursor", "@cursor"},
                    {"_shootLine", "@shootLine"},
                    {"_shootLineForGrenade", "@shootLineForGrenade"},
                    {"ShooterAnimator", "@rig"},
                    {"IdleClipList", Paths(clips.idle)},
                    {"BeginClipList", Paths(clips.begin)},
                    {"SuccessClipList", Paths(clips.success)},
                    {"FailClipList", Paths(clips.fail)},
                    {"GatlinClipList", Paths(clips.gatlin)},
                    {"RocketClipList", Paths(clips.rocket)},
                    {"NormalClipList", Paths(clips.normal)}};
    Json rigObject =
        rig.Rig(HeroController,
                {{{"type", "IKManager2D"}, {"solvers", Json::array({"@solverL", "@solverR"})}}, {{"type", "PlayReloadAni"}}},
                HeroLimbs(plan));
    return {{"name", c.rootName},
            {"tag", "Player"},
            {"components", Json::array({shooter})},
            {"children", Json::array({rigObject, {{"name", "Cursor"}, {"id", "cursor"}, {"active", false}},
                                      AimLine("ShootLine", "shootLine"), AimLine("ShootLineForGrenade", "shootLineForGrenade")})}};
}

// Serves enemies and hostages alike. It is written with ishostage false, and the hostage templates
// turn that on.
Json CharacterBase(const RigPlan& plan, const std::string& look) {
    Character c{Kind::Enemy, "Enemy", "Rig", look};
    RigWriter rig(plan, c);
    EnemyClipLists clips = EnemyClips();
    Json enemy = {{"type", "Enemy"},
                  {"ishostage", false},
                  {"_skin", "@rig"},
                  {"_physics", "@rig"},
                  {"_effectBloodPrefab", BloodHitPrefab},
                  {"_effectBloodPrefab02", BloodShotgunPrefab},
                  {"_effectBloodFlowing", BloodFlowingPrefab},
                  {"BloodPos", Json::array({"@BloodPos0", "@BloodPos1"})},
                  {"EnemyAnimator", "@rig"},
                  {"PassiveClipList", Paths(clips.passive)},
                  {"NormalClipList", Paths(clips.normal)},
                  {"IdleClipList", Paths(clips.idle)},
                  {"VictoryClipList", Paths(clips.victory)},
                  {"DeadClipList", Paths(clips.dead)},
                  {"FallDownClipList", Paths(clips.falldown)},
                  {"HeadTop", "@headTop"},
                  {"SpritePos", "@word"}};
    // The two colliders do different jobs: the capsule is a trigger, the box is solid. The box is
    // lifted by half its height, so its lower edge sits at y 0, the root's origin, and the
    // character stands with its root on the ground.
    Json comps = Json::array(
        {{{"type", "Rigidbody2D"}, {"fixedRotation", true}},
         // First capsule of the hierarchy: the character's trigger for bullets.
         {{"type", "CapsuleCollider2D"},
          {"isTrigger", true},
          {"size", Pt(CharacterShape::CapsuleWidth, CharacterShape::CapsuleHeight)},
          {"offset", Pt(0, CharacterShape::CapsuleCentreY)}},
         {{"type", "BoxCollider2D"},
          {"size", Pt(CharacterShape::BoxWidth, CharacterShape::BoxHeight)},
          {"offset", Pt(0, CharacterShape::BoxHeight / 2)},
          {"friction", 1},
          {"mask", StandingMask()}},
         {{"type", "CheckPanel"}},
         enemy});
    Json word = {{"name", "SpritePos"},
                 {"id", "word"},
                 {"position", Pt(0, 2.5)},
                 {"components", Json::array({{{"type", "SpriteRenderer"}, {"sortingLayerName", "Foreground"}, {"sortingOrder", 5}}})}};
    return {{"name", c.rootName},
            {"tag", "Enemy"},
            {"layer", "Body"},
            {"components", comps},
            {"children", Json::array({rig.Rig(EnemyController, {}, Json::array()), word})}};
}

// The boss rig: its root carries the boss and the trigger bullets hit; it moves by its transform
// (a kinematic body), and its bones are not simulated until it falls as a ragdoll.
Json BossBase(const RigPlan& plan, const std::string& look) {
    Character c{Kind::Boss, "Boss", "Rig", look};
    RigWriter rig(plan, c);
    BossClipLists clips = BossClips();
    Json boss = {{"type", "Boss"},
                 {"_skin", "@rig"},
                 {"_physics", "@rig"},
                 {"EnemyAnimator", "@rig"},
                 {"AttackClipList", Paths(clips.attack)},
                 {"WalkClipList", Paths(clips.walk)}};
    Json comps = Json::array(
        {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
         // The boss's own collider: the hit zone for bullets.
         {{"type", "CapsuleCollider2D"},
          {"isTrigger", true},
          {"size", Pt(CharacterShape::CapsuleWidth, CharacterShape::CapsuleHeight)},
          {"offset", Pt(0, CharacterShape::CapsuleCentreY)}},
         boss});
    return {{"name", c.rootName},
            {"tag", "Boss"},
            {"layer", "Body"},
            {"components", comps},
            {"children", Json::array({rig.Rig(BossController, {}, Json::array())})}};
}

constexpr const char* HeroBasePrefab = "Prefabs/Rig/Hero";
constexpr const char* BossBasePrefab = "Prefabs/Rig/Boss";
constexpr const char* CharacterBasePrefab = "Prefabs/Rig/Character";

// A character is its base rig with its own name, rig name and pictures.
Json Dressed(const std::string& base, const std::string& rootName, const std::string& rigName, const std::string& look,
             Json rootComponents = nullptr) {
    // Overrides are addressed by object name below the root, so Rig must stay the name in the base
    // templates, although this very override renames it. Components are addressed by their type.
    Json overrides = {{"Rig", {{"name", rigName}, {"components", {{"SpriteLibrary", {{"spriteLibraryAsset", CharacterLibraryPath(look)}}}}}}}};
    // An empty path addresses the root itself. Without root components the entry is left out, so
    // the base's values stand.
    if (!rootComponents.is_null()) overrides[""] = {{"components", rootComponents}};
    return {{"template", base}, {"name", rootName}, {"overrides", overrides}};
}

} // namespace

void AddCharacters(ContentCatalog& out, const RigPlan& plan, const ContentInputs& inputs) {
    if (inputs.heroes.empty()) return;
    const HeroItem& first = inputs.heroes.front();
    out.Add(HeroBasePrefab, HeroBase(plan, first),
            "The rig of every hero: the hero controller on the shared body plan, aiming through the hands'\n"
            "solvers (the gun arm reaches for \"_limb_hand_L_Target\", the other hand for the gun's grip), with\n"
            "the two aim lines. Each hero template dresses it in its own pictures. Made by tools/contentgen.");
    out.Add(CharacterBasePrefab, CharacterBase(plan, "Enemy" + first.prefab),
            "The rig of every enemy and hostage: stands on its box, lets bullets through its capsule, dies into\n"
            "a ragdoll. Each character template dresses it in its own pictures. Made by tools/contentgen.");
    out.Add(BossBasePrefab, BossBase(plan, first.prefab),
            "The rig of every chapter boss: the enemy rig in a hero's second skin (\"01\") under the boss, with\n"
            "its hit zone; the bones are not simulated until it falls. Each boss template dresses it in its\n"
            "hero's pictures. Made by tools/contentgen.");
    for (const HeroItem& hero : inputs.heroes) {
        AddCharacterLibrary(out, plan, hero.prefab);
        AddCharacterLibrary(out, plan, "Enemy" + hero.prefab);
        out.Add("Prefabs/Hero/Shooter" + hero.name, Dressed(HeroBasePrefab, "Shooter" + hero.name, hero.prefab, hero.prefab),
                "The hero " + hero.name + ".");
        // The villain double wears its own pictures; the rig keeps the hero's name, so the rule that
        // no enemy looks exactly like the hero can tell them apart.
        out.Add("Prefabs/Hero/Enemy" + hero.name,
                Dressed(CharacterBasePrefab, "Enemy" + hero.name, hero.prefab, "Enemy" + hero.prefab),
                "The enemy double of " + hero.name + ".");
        out.Add("Prefabs/Hero/Boss" + hero.name, Dressed(BossBasePrefab, "Boss" + hero.name, hero.prefab, hero.prefab),
                "The chapter boss " + hero.name + ", in the hero's second skin.");
    }
    for (int i = 1; i <= 3; ++i) {
        std::string name = "Hostage" + std::to_string(i);
        AddCharacterLibrary(out, plan, name);
        out.Add("Prefabs/Hero/" + name, Dressed(CharacterBasePrefab, name, name, name, {{"Enemy", {{"ishostage", true}}}}),
                "A hostage, named as its marker in a level is.");
    }
}

} // namespace content
