#include "engine/render/RenderTypes.h"

#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

template <class R> TypeBuilder<R> RegisterRenderer(const char* name) {
    return TypeRegistry::Global()
        .Register<R>(name)
        .template Field<std::string>("sortingLayerName", &R::sortingLayerName)
        .template Field<int>("sortingOrder", &R::sortingOrder);
}

void ReadCullingLayers(Camera& cam, const nlohmann::json& j, LoadContext& ctx) {
    std::vector<std::string> names;
    FieldCodec<std::vector<std::string>>::Read(j, names, ctx);
    cam.cullingMask = 0;
    for (const std::string& n : names) {
        int layer = Layers::NameToLayer(n);
        if (layer < 0) ctx.Fail("unknown layer \"" + n + "\"");
        cam.cullingMask |= 1u << layer;
    }
}

} // namespace

void RegisterRenderTypes() {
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

    RegisterRenderer<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

} // namespace eng
