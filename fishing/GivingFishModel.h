#pragma once
// The fish chosen for the current hook (OnRequestFish, when the pull begins), and its
// hand-over to the fish inventory when the catch ends (OnGiveFish). Nothing here is saved.
// When no fish can be chosen, FishToGive is null after RequestFish and the hook fails.
// A catch bought with pearls puts its fish in the inventory as it is paid for, so the
// payment and the fish are saved together; the hand-over then leaves the inventory alone.
#include <memory>
#include <optional>

#include "inventory/data/BaitItemData.h"
#include "inventory/data/FishItemData.h"
#include "inventory/items/InventoryItem.h"

namespace game {

class GivingFishModel : public Behaviour {
public:
    // The chosen fish's item (with its "Weight") and definition; null before the first hook.
    const InventoryItemPtr& FishToGive() const { return _fishToGive; }
    const std::shared_ptr<const FishItemData>& FishToGiveData() const { return _fishToGiveData; }
    void SetFishToGive(InventoryItemPtr fish, std::shared_ptr<const FishItemData> data) {
        _fishToGive = std::move(fish);
        _fishToGiveData = std::move(data);
        _fishGivenInAdvance = false;
    }
    // The fish to give is already in the inventory (bought with pearls); cleared by the
    // hand-over and by the next fish chosen.
    bool FishGivenInAdvance() const { return _fishGivenInAdvance; }
    void SetFishGivenInAdvance(bool value) { _fishGivenInAdvance = value; }
    // The bait spent on the attempt, or null.
    const std::shared_ptr<const BaitItemData>& UsedBait() const { return _usedBait; }
    void SetUsedBait(std::shared_ptr<const BaitItemData> bait) { _usedBait = std::move(bait); }

    void SetPredefinedFish(std::shared_ptr<const FishItemData> fish) { _predefinedFish = std::move(fish); }
    void RemovePredefinedFish() { _predefinedFish = nullptr; }
    const std::shared_ptr<const FishItemData>& PredefinedFish() const { return _predefinedFish; }
    void SetPredefinedStars(int stars) { _predefinedStars = stars; }
    void RemovePredefinedStars() { _predefinedStars.reset(); }
    const std::optional<int>& PredefinedStarsCount() const { return _predefinedStars; }

    bool HasPredefinedFish() const { return _predefinedFish != nullptr; }
    bool HasPredefinedStarsCount() const { return _predefinedStars.has_value(); }

    // The pull begins: choose its fish. True when there is one to pull.
    bool RequestFish() {
        OnRequestFish.Invoke();
        return _fishToGive != nullptr;
    }
    // The catch is over: the landed fish goes to the fish inventory. Every record its
    // listeners change (the fish, the rod's experience, a pearls drop) is saved together.
    void GiveFish();
    Event<> OnRequestFish;
    Event<> OnGiveFish;

private:
    InventoryItemPtr _fishToGive;
    std::shared_ptr<const FishItemData> _fishToGiveData;
    std::shared_ptr<const BaitItemData> _usedBait;
    std::shared_ptr<const FishItemData> _predefinedFish;
    std::optional<int> _predefinedStars;
    bool _fishGivenInAdvance = false;
};

}  // namespace game
