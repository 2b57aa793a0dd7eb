#pragma once
// What the quests window shows, as plain data its owner rebuilds on every refresh, and the
// requests the window sends back. The window's controller only fills entries from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/views/IViewController.h"

namespace game {

// One entry of the list.
struct QuestViewData {
    QuestViewData() = default;
    QuestViewData(const QuestViewData&) = default;
    QuestViewData& operator=(const QuestViewData&) = default;

    std::string description;
    bool canTakeReward = false;
    std::string icon;         // sprite name
    std::string lootboxIcon;  // sprite name of the reward tier's lootbox
    std::string progressText; // "{0}/{1}": progress over target, not capped
    float progress = 0;       // progress / target, not clamped
    bool canReroll = false;
    bool tutorialHilight = false;
};

using QuestViewDataPtr = std::shared_ptr<const QuestViewData>;

struct ViewsData {
    std::string headerLable;
    std::string takeRewardLable;
    std::string rerollLable;
    std::string mainQuestLable;
    QuestViewDataPtr mainQuestData;  // none: the main entry is hidden
    std::vector<QuestViewDataPtr> quests;
};

// Each answers whether the request was carried out.
struct UserInput {
    std::function<bool(const QuestViewData&)> rerollQuestRequest;
    std::function<bool(const QuestViewData&)> compleateQuestRequest;
    std::function<bool()> hideViewRequest;
};

class QuestViewControllerData : public IDataViewController {
public:
    const ViewsData& viewsData() const { return _viewsData; }
    // Stores the data and raises OnViewDataUpdated.
    void SetData(ViewsData viewsData) {
        _viewsData = std::move(viewsData);
        OnViewDataUpdated.Invoke();
    }

    UserInput userInput;
    // Makes the owner rebuild the data (and so SetData).
    std::function<void()> fetchViewDataCommand;

    Event<> OnViewDataUpdated;

private:
    ViewsData _viewsData;
};

}  // namespace game
