/*
 * Plays the rod's animations through a fishing attempt and shows what hangs on it: line, bait,
 * stick and landed fish. Model events arrive in the handlers, and the rod answers the model with
 * ThrowAnimationEnd after the throw time, ThrowShowLine from ShowLine and FishingEnd from
 * EndFishing. A catch sets _catchPending, ReciveFish starts the wait for idle, and EndFishing
 * clears the flag, called by that wait or by OnDisable. Between attempts Update sways the rod on a
 * damped spring driven by the watch point.
 */
#include "fishing/rod/FishingRodAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/rod/FishesPoolModel.h"
#include "fishing/rod/WorldTemplate.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "world/player/equipment/FPObject.h"

namespace game {

namespace {
void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* target = object.Get()) target->SetActive(active);
}
// The spring is integrated in steps of at most this long, so a slow frame cannot make it
// diverge; at 60 frames a second and above each frame is one step.
constexpr float MaxSwayStep = 1.0f / 60.0f;
}  // namespace

void FishingRodAnimations::Start() {
    TakeAnimator();
    wasPoint = WatchPosition();
}

void FishingRodAnimations::TakeAnimator() {
    if (!animator) animator.Reset(GetComponent<engine::Animator>());
    // throwHash stands for the whole set, which is filled together. States are hashed with the
    // layer in front, as in "Base.Idle" for a layer Base and a state Idle, because EndFlow
    // compares with fullPathHash; the hold flag is a parameter and keeps its bare name.
    if (throwHash != 0) return;
    const auto full = [this](const std::string& state) { return engine::Animator::StringToHash(baseLayerName + "." + state); };
    throwHash = full(throwStgateName);
    idleFishingHash = full(idleFishingName);
    pullHash = full(pullName);
    missHash = full(missName);
    getFishHash = full(getFishName);
    holsterHash = full(holsterName);
    idleStateHash = full(idleStateName);
    holdFishHash = engine::Animator::StringToHash(holdFishName);
}

void FishingRodAnimations::OnEnable() {
    Subscribe();
    SetActive(lineObj, true);
    SetActive(biteHolder, true);
    SetActive(fishObj, false);
    SetActive(fishHolder, false);
}

void FishingRodAnimations::OnDisable() {
    // Put away while it holds a landed fish: the wait for idle is gone with the rod, so the
    // fishing ends here and the fish is still given.
    _throwWait = {};
    _holdFlow = {};
    _endFlow = {};
    // Runs before UnSubscribe, so events the model raises while ending still reach this rod.
    if (_catchPending && _model && _model->IsActiveAndEnabled()) EndFishing();
    UnSubscribe();
    ReturnFishObject();
}

void FishingRodAnimations::SetFishingModel(FishingModel*) {
    // The injected _model is what counts, not the argument. Without this step Subscribe would
    // return at once and the handlers would stay with the former model.
    if (_isSubscribed) UnSubscribe();
    Subscribe();
    RefreshStickHolder();
}

void FishingRodAnimations::Subscribe() {
    FishingModel* fishing = _model.Get();
    if (!fishing || _isSubscribed) return;
    _isSubscribed = true;
    _subscriptions.Add(fishing->OnThrowStarted, [this] { OnThrowStarted(); });
    _subscriptions.Add(fishing->OnStartFishing, [this](bool isOk) { OnStartFishing(isOk); });
    _subscriptions.Add(fishing->OnHookResult, [this](bool isOk) { OnHookResult(isOk); });
    _subscriptions.Add(fishing->OnTension, [this](float tension) { OnTension(tension); });
    _subscriptions.Add(fishing->OnFisingSuccessful, [this] { OnFisingSuccessful(); });
    _subscriptions.Add(fishing->OnFishingFailTorn, [this] { Miss(); });
    _subscriptions.Add(fishing->OnFishingFailEscape, [this] { Miss(); });
    if (InventoryBitesModel* baits = inventoryBitesModel.Get()) {
        _subscriptions.Add(baits->OnSelectedCellChanged, [this] { RefreshBaitHolder(); });
        _subscriptions.Add(baits->ItemsContainer().OnChanged, [this] { RefreshBaitHolder(); });
    }
    if (FishingRodsModel* rods = fishingRodsModel.Get())
        _subscriptions.Add(rods->OnRodItemChanged, [this] { RefreshStickHolder(); });
    if (!fpObject) fpObject.Reset(GetComponentInParent<FPObject>());
    // This listener is not part of _subscriptions, so UnSubscribe removes it by the token.
    if (FPObject* object = fpObject.Get()) _holsterToken = object->Holster.AddListener([this] { OnHolster(); });
    RefreshBaitHolder();
}

void FishingRodAnimations::UnSubscribe() {
    if (!_isSubscribed) return;
    _subscriptions.Clear();
    if (FPObject* object = fpObject.Get()) object->Holster.RemoveListener(_holsterToken);
    _holsterToken = {};
    _isSubscribed = false;
}

void FishingRodAnimations::OnThrowStarted() {
    TakeAnimator();
    SetActive(fishObj, false);
    SetActive(fishHolder, false);
    if (animator) animator->Play(throwHash);
    // A new throw must not be ended by the timer of an earlier one.
    if (_throwWait) StopRoutine(_throwWait);
    _throwWait = {};
    if (_model && IsActiveAndEnabled()) _throwWait = StartRoutine(ThrowWait(_model->throwTime()));
}

Routine FishingRodAnimations::ThrowWait(float seconds) {
    co_await Wait::Seconds(seconds);
    // Cleared before the call, since a throw started within it would otherwise stop this routine
    // while it is still running.
    _throwWait = {};
    if (FishingModel* fishing = _model.Get()) fishing->ThrowAnimationEnd();
}

// Gives the model the point the throw leaves from, then hides the parts on the rod. The line and
// the bait come back with a catch, a miss or the next enabling.
void FishingRodAnimations::ShowLine() {
    if (FishingModel* fishing = _model.Get())
        fishing->ThrowShowLine(startLinePoint ? startLinePoint->Position() : GetTransform().Position());
    SetActive(lineObj, false);
    SetActive(biteHolder, false);
    SetActive(fishObj, false);
    SetActive(fishHolder, false);
}

void FishingRodAnimations::OnStartFishing(bool isOk) {
    TakeAnimator();
    if (!isOk) {
        Miss();
        return;
    }
    if (animator) animator->CrossFadeInFixedTime(idleFishingHash, 0.3f);
}

void FishingRodAnimations::OnHookResult(bool isOk) {
    TakeAnimator();
    if (!isOk) {
        Miss();
        return;
    }
    if (animator) animator->CrossFadeInFixedTime(pullHash, 0.5f);
}

void FishingRodAnimations::OnTension(float tension) {
    if (animator) animator->SetFloat(PullPowerName, tension);
}

void FishingRodAnimations::OnFisingSuccessful() {
    TakeAnimator();
    // Set ahead of the early return below: from here on, putting the rod away also ends the
    // fishing.
    _catchPending = true;
    SetActive(lineObj, true);
    SetActive(biteHolder, true);
    SetActive(fishObj, true);
    SetActive(fishHolder, true);
    const auto& fish = givingFishModel ? givingFishModel->FishToGiveData() : nullptr;
    if (fish && HasWorldTemplate(*fish)) TakeFishObject(fish->ID());
    // Without a model of its own (or none to be had from the pools) the stand-by fish hangs there.
    SetActive(defaultFish, !fishObject);
    if (!animator) return;
    animator->CrossFadeInFixedTime(getFishHash, 0.5f);
    animator->SetBool(holdFishHash, true);
    if (_holdFlow) StopRoutine(_holdFlow);
    _holdFlow = {};
    if (IsActiveAndEnabled()) _holdFlow = StartRoutine(HoldFlow());
}

Routine FishingRodAnimations::HoldFlow() {
    // At least one frame passes before the first test, so a reward flow begun by a later listener
    // of the same event still holds the fish up. Without a reward model the hold ends after that
    // frame.
    do {
        co_await Wait::Frame();
    } while (rewardFlowModel && rewardFlowModel->RewardFlowActive());
    _holdFlow = {};
    if (animator) animator->SetBool(holdFishHash, false);
}

void FishingRodAnimations::ReciveFish() {
    // Only a landed fish ends the fishing, and only once.
    if (!_catchPending || !IsActiveAndEnabled()) return;
    // A repeated call restarts the wait, so two waits cannot both end the fishing.
    if (_endFlow) StopRoutine(_endFlow);
    _endFlow = StartRoutine(EndFlow());
}

Routine FishingRodAnimations::EndFlow() {
    for (;;) {
        co_await Wait::Frame();
        // Looks at the state being blended to, not the current one, so the wait ends once the
        // transition to idle has begun. Without an animator one frame is enough.
        if (!animator || animator->GetNextAnimatorStateInfo(0).fullPathHash == idleStateHash) break;
    }
    _endFlow = {};
    EndFishing();
}

void FishingRodAnimations::EndFishing() {
    // Lowered before FishingEnd, so that disabling the rod within that call does not end the
    // fishing again.
    _catchPending = false;
    // Update does not follow the watch point during an attempt. Without a fresh start here, the
    // way covered since then would hit the spring as one push.
    wasPoint = WatchPosition();
    if (FishingModel* fishing = _model.Get()) fishing->FishingEnd();
}

// The common ending of a failed start, a failed hook, a torn line and an escaped fish. The watch
// point is taken afresh for the same reason as in EndFishing.
void FishingRodAnimations::Miss() {
    TakeAnimator();
    SetActive(lineObj, true);
    SetActive(biteHolder, true);
    if (animator) animator->Play(missHash);
    wasPoint = WatchPosition();
}

void FishingRodAnimations::OnHolster() {
    TakeAnimator();
    if (animator) animator->Play(holsterHash);
}

void FishingRodAnimations::TakeFishObject(const std::string& fishID) {
    // The rod holds one copy at a time, so the earlier fish goes back before another is asked for.
    ReturnFishObject();
    if (!fishesPoolModel) return;
    Transform* holder = fishHolder ? &fishHolder->GetTransform() : nullptr;
    GameObject* fish = fishesPoolModel->GetObjectFromPool(fishID, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0), holder);
    if (!fish) return;
    fish->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
    fish->GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    fishObject.Reset(fish);
}

void FishingRodAnimations::ReturnFishObject() {
    GameObject* fish = fishObject.Get();
    fishObject.Reset();
    if (!fish) return;
    fish->GetTransform().SetParent(nullptr);
    if (fishesPoolModel) fishesPoolModel->ReturnObjectToPool(fish);
}

void FishingRodAnimations::RefreshBaitHolder() {
    if (GameObject* holder = biteHolder.Get()) ShowSelectedBait(holder->GetTransform(), inventoryBitesModel.Get(), true);
}

void FishingRodAnimations::RefreshStickHolder() {
    GameObject* holder = stickHolder.Get();
    if (!holder) return;
    Transform& stick = holder->GetTransform();
    if (stick.ChildCount() > 0) {
        GameObject& old = stick.GetChild(0)->GetGameObject();
        old.SetActive(false);
        // Destruction may come later than this call, so the old stick is detached first and the
        // new model becomes child 0 for the next refresh.
        old.GetTransform().SetParent(nullptr, false);
        Object::Destroy(&old);
    }
    const FishingRodsModel* rods = fishingRodsModel.Get();
    const ItemData* rod = rods && rods->RodItem ? rods->RodItem->itemData().get() : nullptr;
    if (!rod || !HasWorldTemplate(*rod)) return;
    if (GameObject* model = Instantiate(rod->Prefab(), &stick)) model->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
}

Vector3 FishingRodAnimations::WatchPosition() const { return watchPoint ? watchPoint->Position() : GetTransform().Position(); }

void FishingRodAnimations::Update() {
    const FishingModel* fishing = _model.Get();
    if (!fishing || fishing->state() != FishingState::none || !watchPoint) return;
    const Vector3 p = watchPoint->Position();
    force = (p - wasPoint) * forcePow;
    wasPoint = p;
    const float frame = Time::DeltaTime();
    // The move's push acts once, over the whole frame, in the first step.
    Vector3 push = force * veloPow * frame;
    float left = frame;
    // A frame of 0.04 s runs as two steps of 1/60 and one of about 0.0067. Velocity is updated
    // before the position that uses it, which keeps such a spring steadier than the reverse order.
    // A frame of zero length runs the body once and changes nothing.
    do {
        const float dt = std::min(left, MaxSwayStep);
        toCenterForce = -position * toCenterPow;
        dumpingForce = velocity * -dumpingPow;
        velocity += push + (dumpingForce + toCenterForce) * veloPow * dt;
        position += velocity * dt;
        push = Vector3(0, 0, 0);
        left -= dt;
    } while (left > 1e-7f);
    // One sum tests all six values, as an infinity or NaN in any of them makes it non-finite. The
    // spring then restarts at rest, because such a value would carry over into every later frame.
    if (!std::isfinite(position.x + position.y + position.z + velocity.x + velocity.y + velocity.z)) {
        position = velocity = Vector3(0, 0, 0);
    }
    // The sway is an offset in world axes, so it is turned as a direction and the place of the
    // watch point does not enter.
    const Vector3 local = watchPoint->InverseTransformDirection(position);
    if (showObj) showObj->SetLocalPosition(local);
    if (!animator) return;
    // Squeezes the offset into the range between -1 and 1: an x of 0.8 gives -0.5 and one of 3.2
    // gives -0.8, so a wild swing nears the limit without passing it.
    animator->SetFloat(moveXName, -local.x / (std::abs(local.x) + 0.8f));
    animator->SetFloat(moveZName, local.y / (std::abs(local.y) + 0.8f));
}

}  // namespace game

REGISTER_COMPONENT(game::FishingRodAnimations, OPERATION(game::FishingRodAnimations, ShowLine),
                   OPERATION(game::FishingRodAnimations, ReciveFish))
