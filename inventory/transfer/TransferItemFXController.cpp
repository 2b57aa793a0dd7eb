/*
 * Queues transfer requests and flies one copy at a time. A request enters at the back; if nothing
 * is flying, the queue is played from the front until a flight starts or it runs empty. The end of
 * a flight calls back and plays the queue again. The busy flag and the handle to the flying copy
 * are set and cleared together, which lets a new request notice a copy that vanished without
 * calling back.
 */
#include "inventory/transfer/TransferItemFXController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "engine/serialization/DataError.h"
#include "world/player/effects/CollectAnimation.h"

namespace game {

void TransferItemFXController::Enable() {
    _subscriptions.Clear();
    if (transferItemFXModel)
        _subscriptions.Add(transferItemFXModel->OnTransferItem,
                           [this](const TransferItemFXModel::TransferItemData& data) { OnTransferItem(data); });
}

void TransferItemFXController::OnTransferItem(const TransferItemFXModel::TransferItemData& data) {
    // A copy destroyed on its way by someone else never calls back: its transfer is over.
    if (animationProcess && !_flying) animationProcess = false;
    // Queued even when idle, so a new request cannot overtake one already waiting.
    transactions.push_back(data);
    if (!animationProcess) PlayWaiting();
}

void TransferItemFXController::PlayWaiting() {
    // A skipped request leaves the flag false, so the loop moves on: with two unusable requests
    // before a good one, a single call drops both and starts the third.
    while (!animationProcess && !transactions.empty()) {
        // Taken out of the queue before it plays, so a nested call from a finished flight cannot
        // play it again.
        TransferItemFXModel::TransferItemData next = std::move(transactions.front());
        transactions.pop_front();
        Play(next);
    }
}

bool TransferItemFXController::Play(const TransferItemFXModel::TransferItemData& data) {
    if (!data.item || data.item->Prefab().empty()) {
        Log::Warning("Item transfer skipped: " + (data.item ? data.item->ID() : std::string("no item")) +
                     " has no world object");
        return false;
    }
    GameObject* copy = nullptr;
    try {
        // A template that cannot be built costs only this request; the error is logged and the
        // queue goes on.
        copy = Instantiate(data.item->Prefab());
    } catch (const DataError& error) {
        Log::Error("Item transfer skipped: the world object " + data.item->Prefab() + " of " + data.item->ID() +
                   " cannot be made: " + error.what());
        return false;
    }
    if (!copy) return false;
    Transform& transform = copy->GetTransform();
    transform.SetPositionAndRotation(data.from, Quaternion(1, 0, 0, 0));
    copy->SetLayer(0);
    transform.SetLocalScale(Vector3{InstanceScale, InstanceScale, InstanceScale});
    // Keeps the copy from bumping into things or being hit on its way.
    for (Collider* collider : copy->GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);

    auto* animation = copy->GetComponent<CollectAnimationComponent>();
    if (!animation) {
        Log::Warning("Item transfer skipped: the world object " + data.item->Prefab() + " of " + data.item->ID() +
                     " has no CollectAnimationComponent to fly it");
        // Nothing else would remove this copy, as it is the missing component that destroys it
        // after the flight.
        Object::Destroy(copy);
        return false;
    }
    // Set before the flight starts: if it completed at once, setting the flag afterwards would
    // leave the queue marked busy with nothing flying.
    animationProcess = true;
    _flying.Reset(copy);
    Transform* target = data.to.Get();
    // The copy can outlive this controller. The callback checks this weak pointer first, so it
    // does not touch a controller already destroyed.
    std::weak_ptr<bool> alive = _alive;
    // A target destroyed while the request waited is passed on as null.
    animation->CollectAnimationWithSelfDestroy(target ? &target->GetGameObject() : nullptr, [this, alive] {
        if (alive.lock()) OnComplete();
    });
    return true;
}

void TransferItemFXController::OnComplete() {
    // Must be cleared before PlayWaiting, whose loop does not run while it is set.
    animationProcess = false;
    _flying.Reset(nullptr);
    PlayWaiting();
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::TransferItemFXController, game::TransferItemFXController)
