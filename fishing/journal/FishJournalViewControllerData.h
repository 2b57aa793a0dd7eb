#pragma once
// What the journal's window lists: every fish in journal order and how many of each were caught.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/views/IViewController.h"
#include "inventory/data/FishItemData.h"

namespace game {

struct FishJournalViewControllerData : IDataViewController {
    std::vector<std::shared_ptr<const FishItemData>> fishes;
    std::vector<std::int32_t> catchedFishes;  // the received count of the fish at the same position
};

}  // namespace game
