#include "game/foundation/FoundationUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/Tips2Panel.h"
#include "game/foundation/TipsPanel.h"

namespace {

template <class P>
eng::TypeBuilder<P> RegisterPanel(const char* name) {
    return eng::TypeRegistry::Global().Register<P>(name).template Field<bool>("blackBack", &P::blackBack);
}

} // namespace

void RegisterFoundationUiTypes() {
    auto& r = eng::TypeRegistry::Global();
    if (r.Find("PanelManager")) return;
    using TextHandle = eng::Handle<eng::Text>;
    r.Register<PanelManager>("PanelManager");
    RegisterPanel<PanelBase>("PanelBase");
    RegisterPanel<TipsPanel>("TipsPanel").Field<TextHandle>("tipsText", &TipsPanel::tipsText);
    RegisterPanel<Tips2Panel>("Tips2Panel").Field<TextHandle>("tipsText", &Tips2Panel::tipsText);
}
