#include "engine/ui/UiComponentKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::uint16_t UiKindOf(const Component& component) {
    // Few concrete types meet the canvas: a short list beats a hash map here.
    static std::vector<std::pair<const std::type_info*, std::uint16_t>> cache;
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : cache)
        if (known == type) return kind;
    std::uint16_t kind = kUiNone;
    if (dynamic_cast<const Canvas*>(&component)) kind |= kUiCanvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) kind |= kUiCanvasGroup;
    if (dynamic_cast<const RectMask*>(&component)) kind |= kUiRectMask;
    if (dynamic_cast<const Graphic*>(&component)) kind |= kUiGraphic;
    if (dynamic_cast<const RectTransform*>(&component)) kind |= kUiRectTransform;
    if (dynamic_cast<const LayoutGroup*>(&component)) kind |= kUiLayoutGroup;
    if (dynamic_cast<const ContentSizeFitter*>(&component)) kind |= kUiContentSizeFitter;
    if (dynamic_cast<const Text*>(&component)) kind |= kUiText;
    if (dynamic_cast<const LayoutElement*>(&component)) kind |= kUiLayoutElement;
    cache.emplace_back(type, kind);
    return kind;
}

Component* FirstOfKind(const GameObject& object, std::uint16_t kind) {
    for (const auto& component : object.Components()) {
        if (!(UiKindOf(*component) & kind)) continue;
        auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour && !behaviour->Enabled()) continue;
        return component.get();
    }
    return nullptr;
}

}  // namespace engine
