#pragma once
// A health bar that stands on its own, for scenes without the player's models: one health
// value shared by every instance, filled into `healthBar` as health / maxHealth. When health
// drops below 1 the free-flying camera of its object stops and `deathCanvas` shows.
//
// Scene data: { "type": "PlayerHealth", "maxHealth": 100,
//               "healthBar": { "ref": "/Canvas/Health/Fill", "component": "Image" },
//               "deathCanvas": { "ref": "/DeathCanvas" } }
#include "core/Game.h"
#include "engine/ui/Image.h"

namespace game {

class PlayerHealth : public Behaviour {
public:
    void Start() override;
    void Update() override;

    void TakeDamage(float damage);

    static float Health() { return health; }
    float MaxHealth() const { return maxHealth; }

    FIELDS(PlayerHealth, healthBar, maxHealth, deathCanvas)

private:
    static inline float health = 100;  // shared by every instance

    Handle<Image> healthBar;
    float maxHealth = 100;
    Handle<GameObject> deathCanvas;
};

}  // namespace game
