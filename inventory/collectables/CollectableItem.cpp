/*
 * Lets the player take a bait lying in the world. A tap passes the reach check, then the bait goes
 * into the inventory if there is room, and only then is the object removed, at once or after a
 * flight to the player. A refusal leaves the object untouched and shows why.
 */
#include "inventory/collectables/CollectableItem.h"

#include "core/audio/AudioSystem.h"
#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/warnings/WarningModel.h"
#include "world/interaction/CollectItemModel.h"
#include "world/player/PlayerEventHandler.h"

namespace game {

namespace {
// Asks the models system first and searches the scene only when that has no such model.
template <class T>
T* SceneModel() {
    if (ModelsSystem* models = ModelsSystem::Instance())
        if (T* found = models->Get<T>()) return found;
    return SceneManager::FindObjectOfType<T>();
}
}  // namespace

void CollectableItem::Update() {
    if (useAnimation) _animator.Update(Time::SmoothDeltaTime());
}

Transform* CollectableItem::PlayerTransform() {
    // Looked up only while the handle is empty, then kept; stays null when the scene has no player
    // hub.
    if (!_player)
        if (PlayerEventHandler* hub = SceneModel<PlayerEventHandler>()) _player.Reset(&hub->GetTransform());
    return _player.Get();
}

void CollectableItem::SetBait(BaitID id) {
    ItemDbModel* items = SceneModel<ItemDbModel>();
    // Null for lack of a database, and a bait without data cannot be picked up.
    itemData = items ? items->GetBaitData(id) : nullptr;
    if (itemData && !itemData->Prefab().empty() && modelContainer) Instantiate(itemData->Prefab(), modelContainer.Get());
}

bool CollectableItem::CanUse() {
    if (isCollected) return false;
    const CollectItemModel* reach = SceneModel<CollectItemModel>();
    Transform* player = PlayerTransform();
    if (!reach || !player) return false;
    return glm::distance(GetTransform().Position(), player->Position()) <= reach->CanCollectDistance();
}

void CollectableItem::OnPointerClick(PointerEventData&) {
    if (CanUse()) TryPickup();
}

// Reach is not checked here: a caller that cares about distance asks CanUse first, as the tap
// does.
bool CollectableItem::TryPickup() {
    // Taken already: the object goes at the end of the frame or after its animation.
    if (isCollected) return false;
    InventoryBitesModel* baits = SceneModel<InventoryBitesModel>();
    if (!itemData || !baits) return false;
    if (!baits->ItemsContainer().CanAddItem(*itemData, 1)) {
        // Refused: the bait stays where it is, and the player hears why.
        ShowInventoryFull();
        return false;
    }
    baits->TryAddBite(itemData->baitID);
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(pickupSoundID);
    DestroyLogic();
    return true;
}

void CollectableItem::ShowInventoryFull() {
    if (WarningModel* warnings = SceneModel<WarningModel>()) {
        const LocalizationModel* texts = SceneModel<LocalizationModel>();
        warnings->ShowWarning(texts ? texts->GetString(LocalizationKeyID::message_baitsInventoryIsFull)
                                    : std::string("message_baitsInventoryIsFull"));
    }
    if (InventoryBitesViewModel* view = SceneModel<InventoryBitesViewModel>()) view->ShowInventoryFull();
}

void CollectableItem::DestroyLogic() {
    // Set before the listeners run and before any flight, so a second tap in the meantime cannot
    // take the same bait twice.
    isCollected = true;
    OnCollect.Invoke();
    GameObject* removed = root ? root.Get() : &GetGameObject();
    if (!useAnimation) {
        Object::Destroy(removed);
        return;
    }
    // Without a body of its own to animate, the whole removed object flies.
    if (!_animator.AnimationTargetGO) _animator.AnimationTargetGO.Reset(removed);
    Handle<GameObject> doomed(removed);
    // The callback holds a handle and looks the object up again, because something else may have
    // destroyed it during the flight. Update drives this animation, and does so only while
    // useAnimation is set.
    _animator.AnimateCollect(PlayerTransform(), [doomed] {
        if (GameObject* object = doomed.Get()) Object::Destroy(object);
    });
}

REGISTER_COMPONENT(game::CollectableItem)

}  // namespace game
