/*
 * Makes one fish object leap near this component while its zone holds fish. The zone's
 * onSetFishVisible event and the first check in OnEnable both lead to SetFishVisible, which sets
 * isFishTime and starts JumpLoop if none is running. JumpLoop alternates a random pause with one
 * Jump and reads isFishTime only between jumps, so a leap under way still finishes after the fish
 * are gone.
 */
#include "fishing/zones/FishingZoneJumper.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace game {

void FishingZoneJumper::OnEnable() {
    if (FishingZone* fishingZone = zone.Get())
        _subscriptions.Add(fishingZone->onSetFishVisible, [this](bool visible) { SetFishVisible(visible); });
    if (fishRoot) fishRoot->SetActive(false);
    // The event reports only what comes after subscribing, so the present stock is read here.
    SetFishVisible(isFishVisiable());
}

void FishingZoneJumper::OnDisable() {
    _subscriptions.Clear();
    // The loop stops with the behaviour; forget it so that enabling again starts a new one.
    StopAllRoutines();
    jumpRoutine = {};
    if (fishRoot) fishRoot->SetActive(false);
}

void FishingZoneJumper::SetFishVisible(bool visible) {
    isFishTime = visible;
    if (visible && !jumpRoutine && IsActiveAndEnabled()) jumpRoutine = StartRoutine(JumpLoop());
}

Routine FishingZoneJumper::JumpLoop() {
    while (isFishTime) {
        const float pause = Random::Value();
        co_await Wait::Seconds(pause);
        const float yaw = Random::Range(0.0f, 360.0f);
        const float radians = glm::radians(yaw);
        // The offset has length 1: a yaw of 90 gives (1, 0, 0), one unit along x.
        const Vector3 start = GetTransform().Position() + Vector3(std::sin(radians), 0, std::cos(radians));
        const RoutineHandle jump = StartRoutine(Jump(start));
        co_await Wait::For(jump);
    }
    // With the handle empty, the next SetFishVisible(true) can start a new loop.
    jumpRoutine = {};
}

Routine FishingZoneJumper::Jump(Vector3 start) {
    GameObject* fish = fishRoot.Get();
    if (!fish) co_return;
    fish->GetTransform().SetEulerAngles(Vector3(0, Random::Range(0.0f, 360.0f), 0));
    fish->GetTransform().SetPosition(start);
    fish->SetActive(true);
    if (Animator* animator = jumpAnimator.Get()) animator->SetSpeed(jumpAnimLength / JumpDuration);
    float t = 0;
    while (t <= JumpDuration) {
        t += Time::DeltaTime();
        // Clamping lands the last step on the curve's end: with 0.4 s frames t runs 0.4, 0.8, 1.2
        // and k ends at 1.
        const float k = std::clamp(t / JumpDuration, 0.0f, 1.0f);
        if (GameObject* alive = fishRoot.Get())
            alive->GetTransform().SetPosition(start + Math::Up * jumpHeightCurve.Evaluate(k));
        co_await Wait::Frame();
    }
    if (GameObject* alive = fishRoot.Get()) alive->SetActive(false);
}

}  // namespace game

REGISTER_COMPONENT(game::FishingZoneJumper)
