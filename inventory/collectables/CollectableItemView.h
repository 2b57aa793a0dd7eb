#pragma once
// The take-item prompt of a bait lying in the world: shown while the player looks at the bait
// and stands within reach (canCollectDistance) of it. Tapping the bait within reach takes it
// as well. Sits on the bait's own object, beside its collider; the bait's definition comes
// from the object's CollectableItem unless the scene gives one.
//
// Scene data: { "type": "CollectableItemView", "root": { "ref": "..." }, "isCanShow": true }
#include <memory>

#include "core/views/BaseInteractionView.h"
#include "engine/ui/EventHandlers.h"
#include "inventory/collectables/TakeItemView.h"

namespace game {

class CollectItemModel;
class LookAtModel;
class PlayerEventHandler;

class CollectableItemView : public BaseInteractionView<TakeItemView>, public IPointerClickHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(PointerEventData& eventData) override;

    // Takes the bait shown by root into the bait inventory. A bait with a CollectableItem goes
    // through its pick-up, so its spawn point hears of it; any other is removed only when it
    // fitted. A full inventory keeps the bait and shows the warning. True when taken.
    static bool Take(GameObject* root, const BaitItemData* item);

    const BaitItemData* ItemData() const;
    void SetItemData(std::shared_ptr<const BaitItemData> data) { itemData = std::move(data); }
    GameObject* Root() const { return root ? root.Get() : const_cast<GameObject*>(&GetGameObject()); }
    bool PlayerInRange() const { return _inRange; }

    FIELDS(CollectableItemView, root, isCanShow)

protected:
    std::shared_ptr<IDataViewController> GetData() const override;
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::TakeItemConfig; }
    bool IsCanShow() const override;
    bool IsLookedAt() const override;

private:
    // Within canCollectDistance of the player, at exactly the distance too.
    bool InReach() const;
    bool Collected() const;

    Handle<GameObject> root;
    std::shared_ptr<const BaitItemData> itemData;
    bool isCanShow = true;
    bool _inRange = false;
    mutable Handle<LookAtModel> _lookAtModel;
    mutable Handle<PlayerEventHandler> _playerEventHandler;
    mutable Handle<CollectItemModel> _collectItemModel;
    Subscriptions _subscriptions;
};

}  // namespace game
