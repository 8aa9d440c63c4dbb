/*
 * Makes the tutorial components and their fields known to the global type registry by name.
 */
#include "game/level/TutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/EventPermeate.h"
#include "game/level/Guide.h"
#include "game/level/GuideMask.h"

void RegisterTutorialTypes() {
    auto& r = eng::TypeRegistry::Global();
    // Guide stands for the whole group: once it is registered, a repeated call returns here and
    // registers nothing twice. A type added to this function is covered by the same test.
    if (r.Find("Guide")) return;
    r.Register<Guide>("Guide")
        .Field("target", &Guide::target)
        .Field("material", &Guide::material)
        .Field("zombie1", &Guide::zombie1)
        .Field("zombie", &Guide::zombie);
    r.Register<EventPermeate>("EventPermeate").Field("target", &EventPermeate::target);
    r.Register<GuideMask>("GuideMask")
        .Field<eng::Color>("color", &GuideMask::color)
        .Field<bool>("raycastTarget", &GuideMask::raycastTarget)
        .Field("TargetItem", &GuideMask::TargetItem)
        .Field("IsRaycast", &GuideMask::IsRaycast);
}
