#pragma once
#include <cstdint>

namespace engine {

class Component;

// What a component is to the canvas walks, learnt once per concrete class and
// kept in its class row: one read per component instead of nine type checks.
enum UiKindBits : std::uint16_t {
    kUiNone = 0,
    kUiCanvas = 1 << 0,
    kUiCanvasGroup = 1 << 1,
    kUiRectMask = 1 << 2,
    kUiGraphic = 1 << 3,
    kUiRectTransform = 1 << 4,
    kUiLayoutGroup = 1 << 5,
    kUiContentSizeFitter = 1 << 6,
    kUiText = 1 << 7,
    kUiLayoutElement = 1 << 8,
};

std::uint16_t UiKindOf(const Component& component);

// The first component of that kind on an object that is enabled, or null.
class GameObject;
Component* FirstOfKind(const GameObject& object, std::uint16_t kind);

}  // namespace engine
