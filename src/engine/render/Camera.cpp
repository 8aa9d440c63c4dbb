/*
 * Maps between world units and pixels for a perspective camera that looks straight along z.
 * PixelsPerUnitAt holds the perspective: the point conversions and the plane matrix take their
 * scale from it and measure from the centre of pixelSize. The tagged main camera is found on
 * demand and cached in a handle, and a global counter records cameras coming and going.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
// Width fitted at a reference distance, in world units.
constexpr float kFitWidth = 1242;
constexpr float kFitDistance = 1000;
// Depth from the camera to the play plane when content leaves the camera at or past it.
constexpr float kFallbackPlaneDepth = 10;

Handle<Camera> g_main;

bool IsMain(const Camera* c) {
    return c && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera");
}
} // namespace

namespace {
std::uint64_t g_cameraChanges = 0;
} // namespace

Camera::Counted::Counted() { ++g_cameraChanges; }
Camera::Counted::Counted(const Counted&) { ++g_cameraChanges; }
// Counts up here too, so one camera removed and another added cannot cancel out to the same
// number.
Camera::Counted::~Counted() { ++g_cameraChanges; }
std::uint64_t Camera::Changes() { return g_cameraChanges; }

Camera* Camera::main() {
    // The cached camera is checked again on each call, since it may have been disabled, retagged
    // or destroyed meanwhile.
    if (Camera* c = g_main.Get(); IsMain(c)) return c;
    g_main.Reset();
    if (!Engine::HasCurrent()) return nullptr;
    for (GameObject* go : FindGameObjectsWithTag("MainCamera"))
        for (Camera* c : go->GetComponents<Camera>())
            if (IsMain(c)) {
                g_main = Handle<Camera>(c);
                return c;
            }
    return nullptr;
}

float Camera::FittedFieldOfView(float aspect) {
    // At aspect 2 the height to fit is 621 units, half of it is 310.5, and the angle comes to
    // about 34.5 degrees.
    return 2.0f * std::atan((kFitWidth / aspect) * 0.5f / kFitDistance) * Rad2Deg;
}

void Camera::FixFov() {
    float a = aspect();
    if (!(a > 0) || !std::isfinite(a)) return;
    fieldOfView = FittedFieldOfView(a);
}

void Camera::Awake() {
    if (fixFov) FixFov();
}

Vec2 Camera::pixelSize() const {
    if (!targetTexture.empty()) return {std::max(0.0f, targetSize.x), std::max(0.0f, targetSize.y)};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Camera::aspect() const {
    Vec2 s = pixelSize();
    return s.x > 0 && s.y > 0 ? s.x / s.y : 0.0f;
}

float Camera::PixelsPerUnitAt(float depth) const {
    float halfTan = std::tan(fieldOfView * 0.5f * Deg2Rad);
    float worldHeight = 2.0f * std::fabs(depth) * halfTan;
    // At 90 degrees and depth 10 the view is 20 units high, so 1000 pixels give 50 per unit. Depth
    // 0 divides by zero, which the check below turns into 0.
    float ppu = pixelSize().y / worldHeight;
    return std::isfinite(ppu) && ppu > 0 ? ppu : 0.0f;
}

float Camera::PlaneDepth() const {
    float d = -transform().WorldZ();
    if (d > nearClipPlane) return d;
    Log::WarnOnce("camera-plane", "camera \"", gameObject().name(), "\" is not behind the play plane (z ",
                  transform().WorldZ(), "); drawing as if at z -10");
    return kFallbackPlaneDepth;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 cam = transform().position();
    float depth = world.z - cam.z;
    // Points in the camera's own plane have no image; keep the sign, so behind stays behind.
    float d = std::fabs(depth) < 1e-6f ? std::copysign(1e-6f, depth) : depth;
    // PixelsPerUnitAt ignores the sign of the depth; putting it back mirrors points behind the
    // camera through the centre.
    float ppu = PixelsPerUnitAt(d) * (d < 0 ? -1.0f : 1.0f);
    Vec2 half = pixelSize() * 0.5f;
    return {half.x + (world.x - cam.x) * ppu, half.y + (world.y - cam.y) * ppu, depth};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 cam = transform().position();
    float ppu = PixelsPerUnitAt(screen.z);
    // Without a usable scale the divisions below would fail, so the answer is the point straight
    // ahead of the camera.
    if (!(ppu > 0)) return {cam.x, cam.y, cam.z + screen.z};
    Vec2 half = pixelSize() * 0.5f;
    return {cam.x + (screen.x - half.x) / ppu, cam.y + (screen.y - half.y) / ppu, cam.z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 s = WorldToScreenPoint(world);
    Vec2 size = pixelSize();
    if (!(size.x > 0 && size.y > 0)) return {0, 0, s.z};
    return {s.x / size.x, s.y / size.y, s.z};
}

bool Camera::IsInView(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

Affine2 Camera::WorldToScreenAtPlane() const {
    Vec3 cam = transform().position();
    float s = PixelsPerUnitAt(PlaneDepth());
    Vec2 half = pixelSize() * 0.5f;
    // Scales, then shifts so that the camera's position lands on the centre: camera x 3, scale 50
    // and width 1000 give a shift of 350, and 3 * 50 + 350 = 500.
    return {s, 0, 0, s, half.x - cam.x * s, half.y - cam.y * s};
}

} // namespace eng
