#include "world/player/effects/Outline.h"

#include <array>

#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
// The outline colours by index; an index past the table wraps.
constexpr std::array<engine::Color, 3> Palette{{{1, 0.95f, 0.55f, 1}, {0.55f, 0.9f, 1, 1}, {1, 0.55f, 0.45f, 1}}};
constexpr float Strength = 0.45f;
}  // namespace

Renderer* Outline::Target() {
    if (!_renderer) _renderer.Reset(GetComponent<Renderer>());
    return _renderer.Get();
}

void Outline::SetColor(int index) {
    if (index == color) return;
    Restore();
    color = index;
    if (IsActiveAndEnabled()) Apply();
}

void Outline::OnEnable() { Apply(); }
void Outline::OnDisable() { Restore(); }

void Outline::Apply() {
    Renderer* renderer = Target();
    if (!renderer || _applied) return;
    _original = renderer->GetMaterial().GetColor();
    const std::size_t slot = static_cast<std::size_t>(color < 0 ? -color : color) % Palette.size();
    const engine::Color& tint = Palette[slot];
    renderer->GetMaterial().SetColor({_original.r + (tint.r - _original.r) * Strength,
                                      _original.g + (tint.g - _original.g) * Strength,
                                      _original.b + (tint.b - _original.b) * Strength, _original.a});
    _applied = true;
}

void Outline::Restore() {
    if (!_applied) return;
    _applied = false;
    if (Renderer* renderer = _renderer.Get()) renderer->GetMaterial().SetColor(_original);
}

REGISTER_COMPONENT(game::Outline)

}  // namespace game
