/*
 * Each helper works only on its arguments, apart from the dice roll, which draws from the shared
 * random source.
 */
#include "core/helpers/Extensions.h"

#include "engine/ui/Canvas.h"

namespace game {

// A chance of 1 or more always succeeds; a chance of 0 succeeds only when the draw is exactly 0.
bool Extensions::IsPositiveDiceRoll(float chance, std::string_view /*prefix*/) {
    return chance >= Random::Value();
}

bool Extensions::InsideLayerMask(const GameObject& object, int layerMask) {
    const int layer = object.Layer();
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // count as outside. Layer 3 tests bit value 8, so a mask of 12 contains it.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

void Extensions::SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerRecursively(*child, layer);
}

void Extensions::SetOverrideSorting(Canvas& canvas, bool value) {
    canvas.SetOverrideSorting(value);
    canvas.SetSortingOrder(value ? 100 : 0);
}

std::string RichTextExtensions::AddCoinsIcon(std::string_view text, bool prefixSpace) {
    std::string out(text);
    if (prefixSpace) out += ' ';
    out += coinIconCode;
    return out;
}

std::string RichTextExtensions::AddPearlsIcon(std::string_view text, bool prefixSpace) {
    std::string out(text);
    if (prefixSpace) out += ' ';
    out += pearlIconCode;
    return out;
}

}  // namespace game
