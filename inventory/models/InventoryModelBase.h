#pragma once
// A cell inventory on the main scene: one saved record holding one container. The record
// and its first-start content (cells, starting items, UUID) are scene data; the save, when
// there is one, overwrites it at the first enable.
#include "core/storage/DataBase.h"
#include "inventory/cells/InventoryItemsContainer.h"

namespace game {

class InventoryModelBase : public Behaviour {
public:
    struct Data : DataBase {
        InventoryItemsContainer ItemsContainer;
        // Every change of the container marks the record changed (once, however often called).
        void Initialize();
        // A saved item the item data does not know, or of a count below 0, empties its cell
        // (a count of 0 is a used-up stack, a worn-out tool);
        // a count above the item's stack size is brought down to it.
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, ItemsContainer)

    private:
        EventToken _changedToken;
    };

    void OnEnable() override;

    InventoryItemsContainer& ItemsContainer() { return _data.ItemsContainer; }
    // The item data base the container looks definitions up in.
    static const ItemDbModel* ItemDb();
    const InventoryItemsContainer& ItemsContainer() const { return _data.ItemsContainer; }
    Data& GetData() { return _data; }
    bool IsLoaded() const { return _loaded; }

    FIELDS(InventoryModelBase, _data)

protected:
    // The enable step: the first time it loads the record (track and read the save),
    // listens to the container, finds definitions again and lets cells listen.
    virtual void EnableStep();
    void LoadOnce();

    Data _data;

private:
    bool _loaded = false;
};

}  // namespace game
