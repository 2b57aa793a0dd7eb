#pragma once
#include <cstdint>
#include <utility>

namespace engine {

// Counts the changes to anything a canvas lays out or draws: element rectangles
// and transforms, activation, siblings and components of elements, texts, groups,
// sorting, layout settings. The canvas lays out and rebuilds its draw list only
// when the count moved, so an idle frame costs next to nothing.
//
// Purely visual properties that the renderer reads as it draws (colours, sprites,
// fill amounts) do not count: they change no layout and no draw list.
class CanvasChanges {
public:
    static std::uint64_t Revision() { return _revision; }
    static void Mark() { ++_revision; }
    // Writes a field, counting a change when the value differs.
    template <class T, class U>
    static void Set(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        Mark();
    }

private:
    static inline std::uint64_t _revision = 1;
};

}  // namespace engine
