#include "inventory/models/InventoryModelBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "core/storage/RecordStorage.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

void InventoryModelBase::Data::Initialize() {
    if (_changedToken) ItemsContainer.OnChanged.Unsubscribe(_changedToken);
    _changedToken = ItemsContainer.OnChanged.Subscribe([this] { ChangeData(); });
}

const ItemDbModel* InventoryModelBase::ItemDb() { return ItemDbModel::Find(); }

void InventoryModelBase::OnEnable() { EnableStep(); }

void InventoryModelBase::EnableStep() { LoadOnce(); }

void InventoryModelBase::LoadOnce() {
    if (_loaded) return;
    _loaded = true;
    TryProcessingRecord(_data);
    _data.Initialize();
    _data.ItemsContainer.OnLoad(ItemDb());
    _data.ItemsContainer.Init();
}

}  // namespace game

REGISTER_COMPONENT(game::InventoryModelBase)
