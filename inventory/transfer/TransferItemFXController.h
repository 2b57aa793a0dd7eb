#pragma once
// Plays item transfers one after another, in arrival order: each makes a copy of the item's
// world object at the start, a third of its size and without collisions, and hands it to the
// copy's CollectAnimationComponent, which flies it to the target and destroys it. A copy
// that cannot fly (no such component) is removed at once and the next request plays, so
// the queue never stalls; an item without a world object template is skipped with a line
// in the log. Switching off stops new requests; the queue still runs out.
#include <deque>
#include <memory>

#include "core/controllers/IController.h"
#include "inventory/transfer/TransferItemFXModel.h"

namespace game {

class TransferItemFXController : public IController {
public:
    static constexpr float InstanceScale = 0.3f;

    Inject<TransferItemFXModel> transferItemFXModel{this};

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    bool IsAnimationProcess() const { return animationProcess; }
    std::size_t WaitingCount() const { return transactions.size(); }

private:
    void OnTransferItem(const TransferItemFXModel::TransferItemData& data);
    // Plays the oldest waiting requests until one is flying or none waits.
    void PlayWaiting();
    // Whether a copy is now flying for this request.
    bool Play(const TransferItemFXModel::TransferItemData& data);
    void OnComplete();

    bool animationProcess = false;
    Handle<GameObject> _flying;
    std::deque<TransferItemFXModel::TransferItemData> transactions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Subscriptions _subscriptions;
};

}  // namespace game
