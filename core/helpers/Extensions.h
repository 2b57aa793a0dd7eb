#pragma once
// Small helpers many features share: random draws, bounds, scene-object activation
// and layers, currency icons in rich text, and printing collections.
// Random draws use the engine's seeded source, so runs and tests repeat exactly.
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/helpers/Format.h"
#include "engine/time/Random.h"

namespace engine {
class Canvas;
}

namespace game {

namespace Extensions {

// The object, or null when it is missing or destroyed.
template <class T>
T* CheckNull(const Handle<T>& object) {
    return object.Get();
}

// True when chance >= a uniform draw in [0, 1] (both ends included). The prefix only labels the call.
bool IsPositiveDiceRoll(float chance, std::string_view prefix = {});
// minimum <= value <= maximum.
constexpr bool IsWithin(int value, int minimum, int maximum) { return minimum <= value && value <= maximum; }

template <class C>
bool IndexOutOfRange(const C& collection, long long index) {
    return index < 0 || index >= static_cast<long long>(std::size(collection));
}
template <class C, class T>
bool TryGetItemInCollection(const C& collection, long long index, T& result) {
    if (IndexOutOfRange(collection, index)) {
        result = T{};
        return false;
    }
    result = *std::next(std::begin(collection), index);
    return true;
}

// A uniformly drawn element; an empty collection is an index error (std::out_of_range).
template <class C>
decltype(auto) RandomElement(C& collection) {
    const auto count = static_cast<int>(std::size(collection));
    if (count == 0) throw std::out_of_range("RandomElement of an empty collection");
    const int index = Random::Range(0, count);
    return *std::next(std::begin(collection), index);
}

bool InsideLayerMask(const GameObject& object, int layerMask);
// Sets the layer on the object and then on each child, depth first.
void SetLayerRecursively(GameObject& object, int layer);

// Enables the object's T, or adds a new T when it has none. The object must exist.
template <class T>
T* SafeActivateComponent(GameObject& object) {
    if (T* existing = object.GetComponent<T>()) {
        existing->SetEnabled(true);
        return existing;
    }
    return object.AddComponent<T>();
}
template <class T>
T* SafeActivateComponent(Component& component) {
    return SafeActivateComponent<T>(component.GetGameObject());
}
// Disables the object's T when it has one; a missing object is ignored.
template <class T>
void SafeDeactivateComponent(GameObject* object) {
    if (!object) return;
    if (T* existing = object->GetComponent<T>()) existing->SetEnabled(false);
}
template <class T>
void SafeDeactivateComponent(Component* component) {
    SafeDeactivateComponent<T>(component ? &component->GetGameObject() : nullptr);
}

// Lifts a canvas above the others (own sorting, order 100) or drops it back (order 0).
// Our canvas hit-tests every canvas without a separate pointer-ray receiver, so none is added.
void SetOverrideSorting(Canvas& canvas, bool value);

}  // namespace Extensions

namespace RichTextExtensions {
inline constexpr std::string_view coinIconCode = "<sprite=0>";
inline constexpr std::string_view pearlIconCode = "<sprite=2>";
std::string AddCoinsIcon(std::string_view text, bool prefixSpace);
std::string AddPearlsIcon(std::string_view text, bool prefixSpace);
}  // namespace RichTextExtensions

namespace DebugUtils {
// "{a, b, c}"; a map prints "key:value" per element.
template <class C>
std::string ToString(const C* collection) {
    if (!collection) return "null";
    std::string out = "{";
    bool first = true;
    for (const auto& element : *collection) {
        if (!first) out += ", ";
        first = false;
        if constexpr (requires { element.first; element.second; })
            out += ToText(element.first) + ":" + ToText(element.second);
        else
            out += ToText(element);
    }
    return out + "}";
}
template <class C>
std::string ToString(const C& collection) {
    return ToString(&collection);
}
}  // namespace DebugUtils

}  // namespace game
