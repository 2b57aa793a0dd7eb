#pragma once
// The fish journal's screen state: its open flag, the fish it shows, the species caught, and
// the bait it is to present. Nothing of it is saved; the catch statistics are.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "inventory/data/BaitItemData.h"

namespace game {

class FishJournalViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    // Raises OnSetShowChanged, changed or not.
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }
    void Test_Show() { SetShow(true); }
    void Test_Hide() { SetShow(false); }

    const std::string& SelectedFishId() const { return _selectedFishId; }
    // Raises OnSelectedFishChanged only for another fish.
    void SetSelectedFishId(std::string fishId) {
        if (fishId == _selectedFishId) return;
        _selectedFishId = std::move(fishId);
        OnSelectedFishChanged.Invoke();
    }

    const std::vector<std::string>& UnlockedFishes() const { return _unlockedFishes; }
    void SetUnlockedFishes(std::vector<std::string> fishes) {
        _unlockedFishes = std::move(fishes);
        OnUnlockedFishesChanged.Invoke();
    }
    void UnlockFish(const std::string& fishId) {
        if (std::find(_unlockedFishes.begin(), _unlockedFishes.end(), fishId) == _unlockedFishes.end())
            _unlockedFishes.push_back(fishId);
        OnUnlockedFishesChanged.Invoke();
    }
    void LockFish(const std::string& fishId) {
        std::erase(_unlockedFishes, fishId);
        OnUnlockedFishesChanged.Invoke();
    }
    bool IsUnlocked(const std::string& fishId) const {
        return std::find(_unlockedFishes.begin(), _unlockedFishes.end(), fishId) != _unlockedFishes.end();
    }

    const std::shared_ptr<const BaitItemData>& NewUnlockedBait() const { return _newUnlockedBait; }
    // Also arms its reveal when it is a bait; raises nothing.
    void SetNewUnlockedBait(std::shared_ptr<const BaitItemData> bait) {
        _newUnlockedBait = std::move(bait);
        ShowNewUnlockedBait = _newUnlockedBait != nullptr;
    }
    // The new bait's reveal is still to be played.
    bool ShowNewUnlockedBait = false;

    Event<> OnSetShowChanged;
    Event<> OnSelectedFishChanged;
    Event<> OnUnlockedFishesChanged;

private:
    bool _show = false;
    std::string _selectedFishId;
    std::vector<std::string> _unlockedFishes;
    std::shared_ptr<const BaitItemData> _newUnlockedBait;
};

}  // namespace game
