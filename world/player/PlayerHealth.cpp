/*
 * Keeps one health number, redraws the bar on damage and checks for death in Update.
 */
#include "world/player/PlayerHealth.h"

#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/player/FreeFlyCamera.h"

namespace game {

// The value is static, so an instance that starts later refills it for all, to its own maxHealth.
void PlayerHealth::Start() { health = maxHealth; }

void PlayerHealth::TakeDamage(float damage) {
    health -= damage;
    // A bar with no size shows empty rather than dividing by zero.
    if (Image* bar = healthBar.Get()) bar->SetFillAmount(maxHealth > 0 ? Math::Clamp01(health / maxHealth) : 0);
}

void PlayerHealth::Update() {
    // Health of 0.5 already counts as dead.
    if (!(health < 1)) return;
    if (auto* flying = GetGameObject().GetComponent<FreeFlyCamera>()) flying->SetEnabled(false);
    if (GameObject* canvas = deathCanvas.Get()) canvas->SetActive(true);
}

REGISTER_COMPONENT(game::PlayerHealth, OPERATION(game::PlayerHealth, TakeDamage))

}  // namespace game
