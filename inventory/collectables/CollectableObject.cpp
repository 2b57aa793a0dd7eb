/*
 * Places collectables on the ground, flies them to a collector and settles what they are worth: a
 * coin or a bait. The shared base handles placing, flight and model, while each kind has its own
 * CollectHandler to deliver the value. A bait needs inventory room, so it is tested before the
 * flight and again on delivery.
 */
#include "inventory/collectables/CollectableObject.h"

#include "core/injection/FindModel.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/baits/InventoryBitesViewModel.h"
#include "core/audio/AudioSystem.h"
#include "services/localization/LocalizationModel.h"
#include "services/warnings/WarningModel.h"

namespace game {
int CollectableObject::MaskOf(const std::vector<std::string>& layers) {
    LayerMask mask = LayerMask::None();
    // Joins the layers bit by bit, so masks 1 and 4 give 5; an empty list leaves the mask at None.
    for (const std::string& name : layers) mask.value |= LayerMask::GetMask({name}).value;
    return static_cast<int>(mask.value);
}

void CollectableObject::SetAttachedPosition(const Vector3& position) {
    mAttachedPosition = position;
    GetTransform().SetPosition(position);
}

void CollectableObject::Place(const Vector3& spawnPosition, const Vector3& animateFrom) {
    isCollected = false;
    canBeCollected = false;
    float height = 0;
    TrySampleEnvironmentHeight(spawnPosition, MaskOf(SampleLayerMask), height);
    // The sampled height is used even when no ground was found: it is then 0, and the object rests
    // at 0.5.
    SetAttachedPosition({spawnPosition.x, height + 0.5f, spawnPosition.z});
    // Must precede AnimateSpawn: it sets the resting point and clears the callback, which would
    // otherwise drop the one that makes the object collectable.
    Animator.Initialize(mAttachedPosition);
    Animator.AnimateSpawn(animateFrom, [this] { canBeCollected = true; });
    Update();
}

bool CollectableObject::TrySampleEnvironmentHeight(const Vector3& position, int layerMask, float& height) {
    RaycastHit hit;
    const LayerMask mask{static_cast<std::uint32_t>(layerMask)};
    // The ray covers heights from 1000 down to -9000 and ignores the point's own y, so the highest
    // matching surface wins, even one above the point.
    if (Physics::Raycast({position.x, 1000, position.z}, {0, -1, 0}, hit, 10000, mask, QueryTriggerInteraction::Ignore)) {
        height = hit.point.y;
        return true;
    }
    height = 0;
    return false;
}

void CollectableObject::StartCollect(Transform& collector) {
    Animator.AnimateCollect(&collector, [this] { isCollected = true; });
    // Raised as the flight begins, while isCollected turns true only when it ends.
    OnCollect.Invoke();
}

void CollectableObject::ReturnToFloating() {
    isCollected = false;
    Animator.Initialize(mAttachedPosition);
    // The flight left the body at the collector; this brings it back to the resting point.
    if (GameObject* target = Animator.AnimationTargetGO.Get()) target->GetTransform().SetLocalPosition({0, 0, 0});
}

void CollectableObject::SetModel(const std::string& templateName) {
    if (GameObject* old = model.Get()) Object::Destroy(old);
    model = nullptr;
    // An empty name just removes the old model, which is how a bait with unknown data ends up
    // without one.
    if (templateName.empty()) return;
    GameObject* parent = root ? root.Get() : &GetGameObject();
    model = Instantiate(templateName, &parent->GetTransform());
}

void CollectableObject::Update() { Animator.Update(Time::SmoothDeltaTime()); }

bool CollectableCoin::CollectHandler() {
    if (CoinsModel* coins = FindModel<CoinsModel>()) coins->AddCoins(1, AddCoinsType::Undefined);
    // True even without a coins model, so the coin counts as handled either way.
    return true;
}

void CollectableBait::SetData(BaitID bait) {
    id = bait;
    ItemDbModel* items = ItemDbModel::Find();
    baitData = items ? items->GetBaitData(bait) : nullptr;
    SetModel(baitData ? baitData->Prefab() : std::string());
}

bool CollectableBait::CanTake() const {
    InventoryBitesModel* baits = FindModel<InventoryBitesModel>();
    return baits && baitData && baits->ItemsContainer().CanAddItem(*baitData, 1);
}

void CollectableBait::StartCollect(Transform& collector) {
    // Without room the bait never leaves the ground, and OnCollect is not raised.
    if (CanTake())
        CollectableObject::StartCollect(collector);
    else
        AskForWarning();
}

bool CollectableBait::CollectHandler() {
    InventoryBitesModel* baits = FindModel<InventoryBitesModel>();
    // The inventory may have filled up during the flight: then the bait floats again, not lost.
    if (!baits || !baits->TryAddBite(id)) {
        ReturnToFloating();
        AskForWarning();
        return false;
    }
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(pickupSoundID);
    return true;
}

// Shows one warning for an unbroken run of frames with needShowWarning set, and a frame without it
// arms the next. Requests in frames 1, 2, 3 and 5 give warnings in frames 1 and 5.
void CollectableBait::LateUpdate() {
    if (!needShowWarning) {
        warningShowed = false;
    } else if (!warningShowed) {
        if (WarningModel* warnings = FindModel<WarningModel>()) {
            LocalizationModel* texts = FindModel<LocalizationModel>();
            warnings->ShowWarning(texts ? texts->GetString(LocalizationKeyID::message_baitsInventoryIsFull)
                                        : std::string("message_baitsInventoryIsFull"));
        }
        if (InventoryBitesViewModel* view = FindModel<InventoryBitesViewModel>()) view->ShowInventoryFull();
        warningShowed = true;
    }
    // Lasts one frame only, so a refusal that goes on has to ask again each frame.
    needShowWarning = false;
}

}  // namespace game

REGISTER_COMPONENT(game::CollectableCoin)
REGISTER_COMPONENT(game::CollectableBait)
