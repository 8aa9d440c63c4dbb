#pragma once
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComPanelType.h"
#include "game/foundation/Live.h"
#include "game/foundation/PanelManager.h"

// Small show, hide, text, fill and fade steps of the level's screens on references that may be
// missing from a scene (then nothing happens).

// The object of a kept reference (an object or one of its components), or null.
template <class T>
eng::GameObject* ObjectOf(const eng::Handle<T>& handle) {
    T* obj = Live(handle);
    if (!obj) return nullptr;
    if constexpr (std::is_same_v<T, eng::GameObject>)
        return obj;
    else
        return &obj->gameObject();
}

template <class T>
void SetShown(const eng::Handle<T>& handle, bool shown) {
    if (eng::GameObject* go = ObjectOf(handle)) go->SetActive(shown);
}

template <class T>
bool IsShown(const eng::Handle<T>& handle) {
    eng::GameObject* go = ObjectOf(handle);
    return go && go->activeSelf();
}

inline void SetText(const eng::Handle<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = Live(text)) t->text = value;
}

// Fades a graphic's alpha to `alpha` in `duration` s of game time.
inline eng::Tween FadeTo(eng::Graphic& graphic, float alpha, float duration) {
    eng::Graphic* g = &graphic;
    eng::Color end = graphic.color;
    end.a = alpha;
    return eng::Tweens::To(
        g, [g] { return g->color; }, [g](eng::Color c) { g->color = c; }, end, duration);
}

// Shows `amount` (0..1) of a bar or ring. The image is made a filled one here: content cannot name
// an image's type, whose key is taken by the component's own "type".
inline void SetFill(const eng::Handle<eng::Image>& image, float amount) {
    eng::Image* img = Live(image);
    if (!img) return;
    img->type = eng::Image::Type::Filled;
    img->SetFillAmount(amount);
}

// Opens `type` on the panel stack; nothing in a run without one.
inline void PushPanel(ComPanelType type) {
    if (PanelManager* panels = PanelManager::Instance()) panels->PushPanel(type, false);
}

// Closes the panel on top of the stack; nothing in a run without one.
inline void PopTopPanel() {
    if (PanelManager* panels = PanelManager::Instance()) panels->PopPanel(ComPanelType::None);
}
