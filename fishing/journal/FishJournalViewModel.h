#pragma once
// The fish journal's screen state: the fish it opens on, the bait it presents, and its open
// flag. Every setter raises its event, changed or not.
#include <memory>
#include <string>

#include "inventory/data/BaitItemData.h"

namespace game {

class FishJournalViewModel : public Behaviour {
public:
    bool Show() const { return _show; }
    void SetShow(bool value) {
        _show = value;
        OnSetShowChanged.Invoke();
    }
    const std::string& SelectedFishId() const { return _selectedFishId; }
    void SetSelectedFishId(std::string fishId) {
        _selectedFishId = std::move(fishId);
        OnSelectedFishChanged.Invoke();
    }
    const std::shared_ptr<const BaitItemData>& NewUnlockedBait() const { return _newUnlockedBait; }
    void SetNewUnlockedBait(std::shared_ptr<const BaitItemData> bait) {
        _newUnlockedBait = std::move(bait);
        OnNewUnlockedBaitChanged.Invoke();
    }

    Event<> OnSetShowChanged;
    Event<> OnSelectedFishChanged;
    Event<> OnNewUnlockedBaitChanged;

private:
    bool _show = false;
    std::string _selectedFishId;
    std::shared_ptr<const BaitItemData> _newUnlockedBait;
};

}  // namespace game
