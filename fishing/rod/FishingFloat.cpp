/*
 * Moves the float through one fishing attempt in answer to the fishing model's events. A throw
 * anchors the object at the fishing point and flies the visual there, a successful start drops it
 * into the water, bites move it up and down, and a hook hides it and starts the pull. The object
 * itself holds the anchor, which Update restores, while the routines move only the visual inside
 * it and the drag effect. HideFloat stops every running routine, so a new movement has to be
 * started after it.
 */
#include "fishing/rod/FishingFloat.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioSystem.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "fishing/FishingModel.h"
#include "fishing/rod/WorldTemplate.h"
#include "inventory/models/InventoryBitesModel.h"

namespace game {

namespace {
// Not clamped: a bite curve that rises above 1 carries the float past its goal.
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
}  // namespace

void FishingFloat::OnEnable() {
    if (startFishingEffect) startFishingEffect->SetActive(false);
    if (dragEffect) dragEffect->SetActive(false);
    HideFloat();
    Describe(true);
}

void FishingFloat::OnDisable() { Describe(false); }

void FishingFloat::SetFishingModel(FishingModel*) {
    Describe(false);
    if (GetGameObject().ActiveInHierarchy()) Describe(true);
}

// Without a model nothing is done in either direction. The flag keeps a second subscribing call
// from doubling the handlers, and the closing OnBaitChanged brings the bait up to date with
// changes made while unsubscribed.
void FishingFloat::Describe(bool value) {
    FishingModel* fishing = fishingModel.Get();
    if (!fishing) return;
    if (!value) {
        if (!_isDescribed) return;
        _subscriptions.Clear();
        _isDescribed = false;
        return;
    }
    if (_isDescribed) return;
    _isDescribed = true;
    _subscriptions.Add(fishing->OnThrowLineShow, [this](Vector3 start) { OnThrowLineShow(start); });
    _subscriptions.Add(fishing->OnBiting, [this](bool isBiting) { OnBiting(isBiting); });
    _subscriptions.Add(fishing->OnStartFishing, [this](bool isOk) { OnStartFishing(isOk); });
    _subscriptions.Add(fishing->OnHookResult, [this](bool isOk) { OnHookResult(isOk); });
    if (InventoryBitesModel* baits = inventoryBitesModel.Get()) {
        _subscriptions.Add(baits->OnSelectedCellChanged, [this] { OnBaitChanged(); });
        _subscriptions.Add(baits->ItemsContainer().OnChanged, [this] { OnBaitChanged(); });
    }
    OnBaitChanged();
}

void FishingFloat::Update() {
    // The rod turns with the player; the float (and the drag below it) stays at the fishing point.
    if (!_anchored) return;
    Transform& transform = GetTransform();
    const Quaternion level(1, 0, 0, 0);
    const bool moved = glm::distance(transform.Position(), _anchor) > 1e-5f;
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // lets a turn below about 0.16 degrees pass, so a resting float is not written to each frame.
    const bool turned = std::abs(glm::dot(transform.Rotation(), level)) < 0.999999f;
    if (moved || turned) transform.SetPositionAndRotation(_anchor, level);
}

bool FishingFloat::InState(FishingState state) const {
    const FishingModel* fishing = fishingModel.Get();
    return fishing && fishing->state() == state;
}

void FishingFloat::ShowFloat() {
    _anchor = fishingModel ? fishingModel->fishingPoint() : GetTransform().Position();
    _anchored = true;
    GetTransform().SetPositionAndRotation(_anchor, Quaternion(1, 0, 0, 0));
    if (GameObject* visual = visualObject.Get()) {
        visual->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
        visual->SetActive(true);
    }
}

void FishingFloat::HideFloat() {
    StopAllRoutines();
    // Only a running pull movement shows the drag effect.
    if (dragEffect) dragEffect->SetActive(false);
    if (GameObject* visual = visualObject.Get()) {
        visual->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
        visual->SetActive(false);
    }
}

void FishingFloat::OnThrowLineShow(Vector3 start) {
    ShowFloat();
    const Vector3 end = _anchor;
    // The middle control point is raised by a third of the distance. Over 6 units between ends of
    // equal height that is 2, and the curve, which reaches half of it, peaks 1 unit up at k = 0.5.
    const Vector3 middle = (start + end) * 0.5f + Vector3(0, glm::length(end - start) / 3.0f, 0);
    if (IsActiveAndEnabled()) StartRoutine(Flight(start, middle, end));
}

Routine FishingFloat::Flight(Vector3 start, Vector3 middle, Vector3 end) {
    float t = 0;
    while (t <= FlightTime) {
        // Time is added before the position is set, so the last pass has k clamped to 1 and the
        // visual ends exactly on the fishing point.
        t += Time::DeltaTime();
        const float k = std::clamp(t / FlightTime, 0.0f, 1.0f);
        if (GameObject* visual = visualObject.Get())
            visual->GetTransform().SetPosition(Lerp(Lerp(start, middle, k), Lerp(middle, end, k), k));
        co_await Wait::Frame();
    }
}

void FishingFloat::OnStartFishing(bool isOk) {
    if (!isOk) {
        HideFloat();
        return;
    }
    ShowFloat();
    if (GameObject* splash = startFishingEffect.Get()) {
        splash->SetActive(false);
        splash->SetActive(true);
    }
    // Has to follow ShowFloat, which zeroes this offset, and precede OnBiting(false), which takes
    // the current offset as the start of its rise to the surface.
    if (GameObject* visual = visualObject.Get()) visual->GetTransform().SetLocalPosition(divePosition);
    OnBiting(false);
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(waterLandingSound);
}

void FishingFloat::OnBiting(bool isBiting) {
    GameObject* visual = visualObject.Get();
    if (!visual || !IsActiveAndEnabled()) return;
    // Starting from where the float is now lets a bite that changes midway go on without a jump.
    const Vector3 from = visual->GetTransform().LocalPosition();
    if (isBiting)
        StartRoutine(BiteMovement(from, divePosition, true, animationTimeBite));
    else
        StartRoutine(BiteMovement(from, Vector3(0, 0, 0), false, animationTimeRelease));
}

Routine FishingFloat::BiteMovement(Vector3 from, Vector3 to, bool dive, float length) {
    float t = 0;
    // Leaving the biting state ends the movement where it stands. With the default curve and a
    // length of 0.3, the float is half way at 0.15 s, at -0.075 for the default dive of -0.15. A
    // length of 0 never enters the loop, so nothing divides by it.
    while (t < length && InState(FishingState::biting)) {
        t += Time::DeltaTime();
        const AnimationCurve& curve = dive ? biteOn : biteOff;
        const float k = curve.Evaluate(std::clamp(t / length, 0.0f, 1.0f));
        if (GameObject* visual = visualObject.Get()) visual->GetTransform().SetLocalPosition(Lerp(from, to, k));
        co_await Wait::Frame();
    }
}

void FishingFloat::OnHookResult(bool isOk) {
    // Comes first because it stops all routines, the pull included if that were already started.
    // It also puts the visual back on the anchor, where the pull begins.
    HideFloat();
    if (isOk && IsActiveAndEnabled()) StartRoutine(PullMovement());
}

Routine FishingFloat::PullMovement() {
    // The frame passes before the first state test, so a pulling state set only after the event
    // was raised still counts.
    co_await Wait::Frame();
    if (GameObject* drag = dragEffect.Get()) drag->SetActive(true);
    while (InState(FishingState::pulling)) {
        const Vector3 point = fishingModel ? fishingModel->fishingPoint() : _anchor;
        const float u = Random::Value();
        const float v = Random::Value();
        // Each random value is stretched to run from -1 to 1: 0.75 and 0.25 give an offset of 0.5
        // in x and -0.5 in z. The height stays that of the fishing point.
        const Vector3 target = point + Vector3(2 * u - 1, 0, 2 * v - 1);
        const float duration = 0.5f + Random::Value();
        // The hidden visual carries the position from one leg to the next, so each leg starts
        // where the last one ended. Without a visual, a leg starts at the fishing point.
        const Vector3 from = visualObject ? visualObject->GetTransform().Position() : point;
        float t = 0;
        while (t <= duration && InState(FishingState::pulling)) {
            t += Time::DeltaTime();
            const Vector3 at = Lerp(from, target, std::clamp(t / duration, 0.0f, 1.0f));
            if (GameObject* visual = visualObject.Get()) visual->GetTransform().SetPosition(at);
            if (GameObject* drag = dragEffect.Get()) drag->GetTransform().SetPosition(at);
            co_await Wait::Frame();
        }
    }
    if (GameObject* drag = dragEffect.Get()) drag->SetActive(false);
}

void FishingFloat::OnBaitChanged() {
    if (Transform* holder = BiteHolder()) ShowSelectedBait(*holder, inventoryBitesModel.Get(), false);
    if (FeedbackPlayer* feedback = changeBiteFeedbak.Get()) feedback->PlayFeedbacks();
}

}  // namespace game

REGISTER_COMPONENT(game::FishingFloat)
