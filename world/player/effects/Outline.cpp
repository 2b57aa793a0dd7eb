/*
 * Links a component's enabled state to its renderer's outline: enabling applies the outline,
 * disabling removes it, and both use the stored colour index.
 */
#include "world/player/effects/Outline.h"

#include <array>

#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
constexpr std::array<engine::Color, 3> Palette{{{1, 1, 1, 1}, {0.45f, 0.9f, 1, 1}, {1, 0.45f, 0.2f, 1}}};
}  // namespace

engine::Color Outline::ColorOf(int index) {
    const auto count = static_cast<long long>(Palette.size());
    // The second remainder brings negative indices into range: -1 becomes 2 and 4 becomes 1. The
    // wider type keeps the addition from overflowing.
    const long long slot = ((static_cast<long long>(index) % count) + count) % count;
    return Palette[static_cast<std::size_t>(slot)];
}

Renderer* Outline::Target() {
    if (!_renderer) _renderer.Reset(GetComponent<Renderer>());
    return _renderer.Get();
}

void Outline::SetColor(int index) {
    color = index;
    // While disabled, only the index is stored; OnEnable applies it later.
    if (IsActiveAndEnabled()) Apply(true);
}

void Outline::OnEnable() { Apply(true); }
void Outline::OnDisable() { Apply(false); }

void Outline::Apply(bool outlined) {
    if (Renderer* renderer = Target()) renderer->SetOutline(outlined, ColorOf(color));
}

REGISTER_COMPONENT(game::Outline)

}  // namespace game
