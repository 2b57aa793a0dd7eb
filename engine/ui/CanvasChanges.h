#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class RectTransform;
class Transform;

// Change notices of what canvases lay out and draw. A notice names the element it is
// about (its rectangle or transform, activation, children, components, texts, groups,
// layout settings), and the canvas lays out and draws again only that element's
// subtree; a notice for everything (a canvas's own settings, its scaler) makes all of
// them again. An idle frame has no notice and does no canvas work.
//
// Purely visual properties that the renderer reads as it draws (colours, sprites,
// fill amounts) send no notice: they change no layout and no draw list.
class CanvasChanges {
public:
    // Moves with every notice.
    static std::uint64_t Revision() { return _revision; }
    // The element changed; a notice on a plain transform goes to the nearest element above it.
    static void Mark(Transform& element);
    static void Mark(const Component& onElement);
    // Every canvas is laid out and drawn again.
    static void MarkAll() {
        _all = true;
        ++_revision;
    }
    // Writes a field of a component on an element, with a notice when the value differs.
    template <class T, class U>
    static void Set(T& field, U&& value, const Component& onElement) {
        if (field == value) return;
        field = std::forward<U>(value);
        Mark(onElement);
    }
    // The same for a field every canvas depends on.
    template <class T, class U>
    static void SetForAll(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        MarkAll();
    }

    // The notices sent since the last take (each element once), for the canvas system.
    struct Notices {
        std::vector<Handle<RectTransform>> elements;
        bool all = false;
    };
    static Notices Take();
    static bool Pending() { return _all || !_elements.empty(); }

private:
    static inline std::uint64_t _revision = 1;
    static inline bool _all = false;
    static inline std::vector<Handle<RectTransform>> _elements;
    static inline std::uint64_t _batch = 1;  // elements already queued in it are not queued again
};

}  // namespace engine
