/*
 * Replaces the bait model under a holder: ShowSelectedBait empties the holder, then instantiates
 * the selected bait's prefab there if its template exists.
 */
#include "fishing/rod/WorldTemplate.h"

#include "core/helpers/Logger.h"
#include "engine/app/Assets.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/SceneLoader.h"
#include "inventory/models/InventoryBitesModel.h"

namespace game {

bool HasWorldTemplate(const ItemData& item) {
    // The empty check comes first, so an item without a prefab never has the path
    // "templates/.json" looked up.
    return !item.Prefab().empty() && Assets::Exists("templates/" + item.Prefab() + ".json");
}

void ClearHolder(Transform& holder) {
    while (holder.ChildCount() > 0) {
        GameObject& child = holder.GetChild(0)->GetGameObject();
        child.SetActive(false);
        // Destroy leaves the child in place until the frame ends, so this detaching is what lowers
        // ChildCount; without it the loop would keep meeting the same first child.
        child.GetTransform().SetParent(nullptr, false);
        Object::Destroy(&child);
    }
}

namespace {
void SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerRecursively(*child, layer);
}
}  // namespace

GameObject* ShowSelectedBait(Transform& holder, const InventoryBitesModel* baits, bool withChildren) {
    Logger::Log(std::string("OnBitingItemChanged"));
    ClearHolder(holder);
    const InventoryItemPtr item = baits ? baits->SelectedBaitItem() : nullptr;
    const ItemData* bait = item ? item->itemData().get() : nullptr;
    if (!bait || !HasWorldTemplate(*bait)) return nullptr;
    GameObject* model = Instantiate(bait->Prefab(), &holder);
    if (!model) return nullptr;
    model->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
    const int weapon = PhysicsLayers::NameToLayer("Weapon");
    // A negative index means the name has no layer; the model then keeps the layer it was created
    // with.
    if (weapon >= 0) {
        if (withChildren)
            SetLayerRecursively(*model, weapon);
        else
            model->SetLayer(weapon);
    }
    return model;
}

}  // namespace game
