#pragma once
// One item operation as the HUD messages see it: how much, of what kind and, for items, of
// which item. Records are compared by identity. HasSameContext tells whether another record
// of the same class concerns the same thing (the same bait, fish, booster or tool; any coins,
// pearls or rod cards): a record of another class throws std::bad_cast, so callers compare
// records of one MessageType only.
//
// The eight kinds are small enough to share this file.
#include <memory>
#include <typeinfo>

#include "inventory/data/ItemEnums.h"
#include "quests/messages/InventoryMessageType.h"
#include "world/ToolID.h"

namespace game {

class ItemsOperationMessageData {
public:
    virtual ~ItemsOperationMessageData() = default;
    virtual bool HasSameContext(const ItemsOperationMessageData* other) const = 0;
    virtual InventoryMessageType MessageType() const = 0;

    int Count = 0;

protected:
    // The other record as one of this class; none stays none, another class throws.
    template <class Self>
    static const Self* As(const ItemsOperationMessageData* other) {
        if (!other) return nullptr;
        const auto* typed = dynamic_cast<const Self*>(other);
        if (!typed) throw std::bad_cast();
        return typed;
    }
};

using ItemsOperationMessagePtr = std::shared_ptr<ItemsOperationMessageData>;

// A kind with no identifier: every record of it shares one context.
template <InventoryMessageType Type>
class ContextFreeMessage final : public ItemsOperationMessageData {
public:
    bool HasSameContext(const ItemsOperationMessageData* other) const override { return As<ContextFreeMessage>(other); }
    InventoryMessageType MessageType() const override { return Type; }
};

using AddedCoinsMessage = ContextFreeMessage<InventoryMessageType::AddedCoinsMessage>;
using AddedPearlsMessage = ContextFreeMessage<InventoryMessageType::AddedPearlsMessage>;
using RemovedPearlsMessage = ContextFreeMessage<InventoryMessageType::RemovedPearlsMessage>;
using AddedRodCardsMessage = ContextFreeMessage<InventoryMessageType::AddedRodCardsMessage>;

class AddedBaitMessage final : public ItemsOperationMessageData {
public:
    explicit AddedBaitMessage(BaitID baitID) : baitID(baitID) {}
    bool HasSameContext(const ItemsOperationMessageData* other) const override {
        const auto* same = As<AddedBaitMessage>(other);
        return same && same->baitID == baitID;
    }
    InventoryMessageType MessageType() const override { return InventoryMessageType::AddedBaitMessage; }
    BaitID baitID;
};

class AddedBoosterMessage final : public ItemsOperationMessageData {
public:
    explicit AddedBoosterMessage(BoosterID boosterID) : boosterID(boosterID) {}
    bool HasSameContext(const ItemsOperationMessageData* other) const override {
        const auto* same = As<AddedBoosterMessage>(other);
        return same && same->boosterID == boosterID;
    }
    InventoryMessageType MessageType() const override { return InventoryMessageType::AddedBoosterMessage; }
    BoosterID boosterID;
};

class AddedFishMessage final : public ItemsOperationMessageData {
public:
    explicit AddedFishMessage(FishID fishID) : fishID(fishID) {}
    bool HasSameContext(const ItemsOperationMessageData* other) const override {
        const auto* same = As<AddedFishMessage>(other);
        return same && same->fishID == fishID;
    }
    InventoryMessageType MessageType() const override { return InventoryMessageType::AddedFishMessage; }
    FishID fishID;
};

class AddedToolsMessage final : public ItemsOperationMessageData {
public:
    explicit AddedToolsMessage(ToolID toolID) : toolID(toolID) {}
    bool HasSameContext(const ItemsOperationMessageData* other) const override {
        const auto* same = As<AddedToolsMessage>(other);
        return same && same->toolID == toolID;
    }
    InventoryMessageType MessageType() const override { return InventoryMessageType::AddedToolsMessage; }
    ToolID toolID;
};

}  // namespace game
