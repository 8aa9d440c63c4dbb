/*
 * Binds the drawing components' members to the field names content uses, so the type registry can
 * fill them from JSON. One entry point does it all: it registers the camera first, then each
 * renderer through a shared helper that adds the two sorting fields ahead of the type's own.
 * Camera layers can also be given as a list of names, which a custom reader folds into the same
 * bit mask that the numeric field sets. The global type registry and the resource loaders are the
 * only state changed, and a lookup in that registry stops a second run.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PathTerrain.h"
#include "engine/render/SpritePieceRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

namespace {

// Starts a renderer's registration with the sorting fields and returns the builder, so the caller
// chains only what is particular to R. R must have both sorting members, or the instantiation does
// not compile.
template <class R> TypeBuilder<R> RegisterRenderer(const char* name) {
    // The builder's type depends on R, so each Field call with an explicit type needs the template
    // keyword to parse.
    return TypeRegistry::Global()
        .Register<R>(name)
        .template Field<std::string>("sortingLayerName", &R::sortingLayerName)
        .template Field<int>("sortingOrder", &R::sortingOrder);
}

// Turns a JSON list of layer names into the camera's mask, one bit per layer. Names on layers 0
// and 5 give 1 | 32 = 33; a repeated name changes nothing, and an empty list leaves a mask of 0.
void ReadCullingLayers(Camera& cam, const nlohmann::json& j, LoadContext& ctx) {
    std::vector<std::string> names;
    FieldCodec<std::vector<std::string>>::Read(j, names, ctx);
    // The list replaces the mask rather than adding to it: without this reset, bits already set
    // would survive.
    cam.cullingMask = 0;
    for (const std::string& n : names) {
        // A negative index means that no layer has this name.
        int layer = Layers::NameToLayer(n);
        if (layer < 0) ctx.Fail("unknown layer \"" + n + "\"");
        cam.cullingMask |= 1u << layer;
    }
}

} // namespace

void RegisterRenderTypes() {
    // Camera stands for the whole set: once it is found, everything below is skipped, the material
    // loader included.
    if (TypeRegistry::Global().Find("Camera")) return;
    TypeRegistry::Global()
        .Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Custom("cullingLayers", ReadCullingLayers)
        .Field("fixFov", &Camera::fixFov)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("targetSize", &Camera::targetSize)
        .Field("depth", &Camera::depth);

    // The strings are the names content uses and the pointers are the members behind them, so a
    // member can be renamed freely while a changed string no longer matches existing content.
    RegisterRenderer<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    RegisterRenderer<SpritePieceRenderer>("SpritePieceRenderer")
        .Field("sprite", &SpritePieceRenderer::sprite)
        .Field("color", &SpritePieceRenderer::color)
        .Field("outline", &SpritePieceRenderer::outline);

    RegisterRenderer<LineRenderer>("LineRenderer")
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("positions", &LineRenderer::positions);

    // The width and colour names match LineRenderer's but are bound to this class's own members,
    // so a change to one registration does not carry over to the other.
    RegisterRenderer<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting);

    RegisterRenderer<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSizeScale", &ParticleSystem::endSizeScale)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("direction", &ParticleSystem::direction)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("radius", &ParticleSystem::radius)
        .Field("sprite", &ParticleSystem::sprite);

    RegisterRenderer<PathTerrain>("PathTerrain")
        .Field("points", &PathTerrain::points)
        .Field("closed", &PathTerrain::closed)
        .Field("edgeWidth", &PathTerrain::edgeWidth)
        .Field("fillColor", &PathTerrain::fillColor)
        .Field("edgeColor", &PathTerrain::edgeColor)
        .Field("terrainMaterial", &PathTerrain::terrainMaterial)
        .Field("fillMaterials", &PathTerrain::fillMaterials);

    Resources::RegisterLoader<Material>(&Material::LoadAsset);
}

} // namespace eng
