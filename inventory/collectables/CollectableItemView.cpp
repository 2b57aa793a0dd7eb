/*
 * Decides when a bait's take prompt is visible and carries out the taking. Visibility needs the
 * bait to be looked at, in range and not collected; it is worked out again when the look target
 * changes and on frames where the bait is watched or its prompt is open. The range is cached in
 * _inRange, so it must be refreshed before visibility is updated.
 */
#include "inventory/collectables/CollectableItemView.h"

#include "core/audio/AudioSystem.h"
#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/collectables/CollectableItem.h"
#include "inventory/models/InventoryBitesModel.h"
#include "world/interaction/CollectItemModel.h"
#include "world/interaction/LookAtModel.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/RaycastData.h"

namespace game {

// Does not check reach, so callers do that themselves. When root holds a CollectableItem, that
// component's own data decides what is taken and the item argument is ignored.
bool CollectableItemView::Take(GameObject* root, const BaitItemData* item) {
    if (!root) return false;
    if (CollectableItem* pickUp = root->GetComponentInChildren<CollectableItem>(true))
        return !pickUp->IsCollected() && pickUp->TryPickup();
    InventoryBitesModel* baits = FindModel<InventoryBitesModel>();
    if (!item || !baits) return false;
    if (!baits->TryAddBite(item->baitID)) {
        CollectableItem::ShowInventoryFull();
        return false;
    }
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::PickUp);
    // Removed only after the inventory accepted the bait, so a refusal cannot lose it.
    Object::Destroy(root);
    return true;
}

const BaitItemData* CollectableItemView::ItemData() const {
    // Data set on the view wins over that of the CollectableItem.
    if (itemData) return itemData.get();
    const CollectableItem* pickUp = Root()->GetComponentInChildren<CollectableItem>(true);
    return pickUp ? pickUp->ItemData().get() : nullptr;
}

std::shared_ptr<IDataViewController> CollectableItemView::GetData() const {
    std::shared_ptr<const BaitItemData> item = itemData;
    if (!item)
        if (const CollectableItem* pickUp = Root()->GetComponentInChildren<CollectableItem>(true)) item = pickUp->ItemData();
    // The prompt shares ownership of the definition and refers to the object by handle, so it can
    // outlast the bait.
    return std::make_shared<TakeItemData>(std::move(item), Handle<GameObject>(Root()));
}

bool CollectableItemView::Collected() const {
    const CollectableItem* pickUp = Root()->GetComponentInChildren<CollectableItem>(true);
    return pickUp && pickUp->IsCollected();
}

bool CollectableItemView::IsLookedAt() const {
    const LookAtModel* lookAt = FindModel(_lookAtModel);
    if (!lookAt || lookAt->LookAtObjectType() != LookAtObjectType::bait) return false;
    const PlayerEventHandler* hub = FindModel(_playerEventHandler);
    const RaycastData* ray = hub ? hub->RaycastData.Value() : nullptr;
    // Compares with this very object, so a ray that hits a child's collider does not count as
    // looking at the bait.
    return ray && ray->HitObject() == &GetGameObject();
}

bool CollectableItemView::InReach() const {
    const PlayerEventHandler* hub = FindModel(_playerEventHandler);
    const CollectItemModel* reach = FindModel(_collectItemModel);
    if (!hub || !reach) return false;
    return glm::distance(GetTransform().Position(), hub->GetTransform().Position()) <= reach->CanCollectDistance();
}

bool CollectableItemView::IsCanShow() const { return isCanShow && !Collected() && IsLookedAt() && _inRange; }

void CollectableItemView::OnEnable() {
    // Cleared first, so enabling again cannot leave two subscriptions that both update the view.
    _subscriptions.Clear();
    if (LookAtModel* lookAt = FindModel(_lookAtModel)) _subscriptions.Add(lookAt->OnLookAtChanged, [this] { UpdateViewVisible(); });
    // Comes before the visibility update, which reads it. The range event is not raised for this
    // first value.
    _inRange = InReach();
    UpdateViewVisible();
}

void CollectableItemView::OnDisable() {
    _subscriptions.Clear();
    CloseView();
}

void CollectableItemView::Update() {
    // The range only matters while the player looks at the bait or its prompt is up.
    if (!View() && !IsLookedAt()) return;
    const bool inRange = InReach();
    if (inRange != _inRange) {
        // Stored before the event, so listeners that ask PlayerInRange get the new value. The
        // event marks a crossing of the limit, not every frame spent inside.
        _inRange = inRange;
        OnPlayerInRangeChanged.Invoke();
    }
    // Runs even when the range is unchanged, since looking away or a pick-up can also close the
    // prompt.
    UpdateViewVisible();
}

void CollectableItemView::OnPointerClick(PointerEventData& /*eventData*/) {
    // A pick-up bait on this object hears the same tap and takes itself.
    if (GetGameObject().GetComponent<CollectableItem>()) return;
    if (InReach()) Take(Root(), ItemData());
}

}  // namespace game

REGISTER_COMPONENT(game::CollectableItemView)
