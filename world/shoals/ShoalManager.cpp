/*
 * Fills a shoal with copies of a template and then moves the goal those fish steer by. Start fixes
 * the water level and terrain offset, places the fish and hands each Shoal a pointer back to this
 * manager. From then on Update only swaps goals on a timer, while the fish read the goal, limits
 * and shared random source themselves.
 */
#include "world/shoals/ShoalManager.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "world/shoals/Shoal.h"

namespace game {

namespace {
// The most fish one shoal may hold: each fish looks at every other one each frame.
constexpr int MaxFish = 64;
}  // namespace

float ShoalManager::TerrainBase() const {
    const Terrain* ground = terrain.Get();
    return ground ? ground->GetTransform().Position().y : 0.0f;
}

// With a base of 3 the offset is 4, so ground sampled at 5 gives 5 - 3 + 4 = 6, one above it. Off
// the grid the height stays at the base, which gives 4. The result holds only once Start has set
// the offset.
float ShoalManager::GroundClearance(const Vector3& point) const {
    float height = TerrainBase();
    if (const Terrain* ground = terrain.Get()) ground->SampleHeight(point, height);  // off the grid: its base
    return height - TerrainBase() + terrainOffset;
}

void ShoalManager::Start() {
    if (!waterPlane || !terrain || !fishTemplate) {
        Log::Error("ShoalManager on " + GetGameObject().Name() + ": a water plane, a terrain and a fish template are needed");
        return;
    }
    const Vector3 at = GetTransform().Position();
    // Name, x and z all enter the seed, so shoals sharing a name but standing apart get different
    // draws.
    _random.Seed(std::hash<std::string>{}(GetGameObject().Name()) ^ (std::hash<float>{}(at.x) * 31u) ^ (std::hash<float>{}(at.z) * 131u));
    waterLevel = waterPlane->GetTransform().Position().y;
    // Must be set before the loop below, which places fish through GroundClearance.
    terrainOffset = TerrainBase() + 1;
    const Vector3 centre = GetTransform().Position();
    for (int i = 0; i < numFish; ++i) {
        Vector3 p = centre + Vector3{_random.Range(-swimLimits.x, swimLimits.x), _random.Range(-swimLimits.y, swimLimits.y),
                                     _random.Range(-swimLimits.z, swimLimits.z)};
        const float ground = GroundClearance(p);
        if (p.y < ground) p.y = ground;
        // The water cap comes last, so where the ground reaches above the water the fish is put at
        // the surface.
        if (p.y > waterLevel) p.y = waterLevel;
        GameObject* fish = Instantiate(*fishTemplate, &GetTransform());
        if (!fish) continue;
        fish->GetTransform().SetPosition(p);
        fish->GetTransform().SetRotation(Quaternion{1, 0, 0, 0});
        Shoal* shoal = fish->GetComponent<Shoal>();
        // Set before the copy is switched on, because Shoal::Start takes its water level and
        // speeds from the manager.
        if (shoal) shoal->SetManager(this);
        fish->SetActive(true);
        allFish.emplace_back(shoal);
    }
}

void ShoalManager::Update() {
    timer -= Time::DeltaTime();
    if (timer > 0) return;
    ChooseGoals();
    // The upper bound of a whole-number draw is left out: this gives 4, 5 or 6 seconds.
    timer = static_cast<float>(_random.Range(4, 7));
    // One draw in three picks the first goal, the other two the second.
    goalActual = _random.Range(0, 3) == 0 ? goal1 : goal2;
}

Vector3 ShoalManager::RandomGoal() {
    return GetTransform().Position() + Vector3{_random.Range(-swimLimits.x, swimLimits.x), _random.Range(terrainOffset, waterLevel),
                                               _random.Range(-swimLimits.z, swimLimits.z)};
}

void ShoalManager::ChooseGoals() {
    goal1 = RandomGoal();
    goal2 = RandomGoal();
}

void ShoalManager::ValidateFields(ReadContext& context) const {
    if (numFish < 0 || numFish > MaxFish)
        context.At("numFish", [&] { context.Fail("expected 0 to " + std::to_string(MaxFish) + " fish, not " + std::to_string(numFish)); });
    // Written as a negated comparison so that NaN fails too; equal speeds pass and give a constant
    // speed.
    if (!(minSpeed <= maxSpeed) || !std::isfinite(minSpeed) || !std::isfinite(maxSpeed))
        context.At("minSpeed", [&] { context.Fail("expected a speed range from minSpeed up to maxSpeed"); });
    if (!(swimLimits.x >= 0 && swimLimits.y >= 0 && swimLimits.z >= 0))
        context.At("swimLimits", [&] { context.Fail("expected limits of at least 0"); });
}

}  // namespace game

REGISTER_COMPONENT(game::ShoalManager)
