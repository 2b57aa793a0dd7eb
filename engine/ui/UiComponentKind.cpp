/*
 * Sorts components into canvas-kind bits, cached in the class row, and finds the first enabled
 * component of a kind on an object.
 */
#include "engine/ui/UiComponentKind.h"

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
    ClassRow& row = component.Row();
    // Negative means not worked out yet. kUiNone is 0, so a class of no UI kind is remembered too.
    if (row.canvasKind >= 0) return static_cast<std::uint16_t>(row.canvasKind);
    std::uint16_t kind = kUiNone;
    // The bits add up: a Text is also a Graphic, so it gets 8 | 128 = 136.
    if (component.Is<Canvas>()) kind |= kUiCanvas;
    if (component.Is<CanvasGroup>()) kind |= kUiCanvasGroup;
    if (component.Is<RectMask>()) kind |= kUiRectMask;
    if (component.Is<Graphic>()) kind |= kUiGraphic;
    if (component.Is<RectTransform>()) kind |= kUiRectTransform;
    if (component.Is<LayoutGroup>()) kind |= kUiLayoutGroup;
    if (component.Is<ContentSizeFitter>()) kind |= kUiContentSizeFitter;
    if (component.Is<Text>()) kind |= kUiText;
    if (component.Is<LayoutElement>()) kind |= kUiLayoutElement;
    row.canvasKind = kind;
    return kind;
}

Component* FirstOfKind(const GameObject& object, std::uint16_t kind) {
    for (const auto& component : object.Components()) {
        // One shared bit is enough, so a caller may ask for several kinds at once.
        if (!(UiKindOf(*component) & kind)) continue;
        auto* behaviour = component->As<Behaviour>();
        // A component that is no Behaviour has no enabled flag to test and is accepted.
        if (behaviour && !behaviour->Enabled()) continue;
        return component.get();
    }
    return nullptr;
}

}  // namespace engine
