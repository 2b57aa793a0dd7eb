#pragma once
// Fills the quests window from its data and forwards the presses as requests: each entry is
// filled from one QuestViewData, takeable entries rise to the top with the main quest above
// them, unused entries are switched off, and the entries the tutorial asks for are lit.
// The data is fetched afresh when the window shows and refilled whenever its owner rebuilds it.
#include <unordered_map>
#include <unordered_set>

#include "core/views/ViewControllerBase.h"
#include "quests/window/QuestViewControllerData.h"
#include "quests/window/QuestsView.h"

namespace game {

class QuestsViewController : public ViewControllerBase<QuestsView, QuestViewControllerData> {
public:
    void UpdateQuestViews();
    // What an entry shows now, or none for an entry that is not filled.
    QuestViewDataPtr DataOf(const QuestEntryView& entry) const;

protected:
    void Show() override;
    void Hide() override;

private:
    void SetQuestView(QuestEntryView& entry, const QuestViewData& data);
    void OnComplete(QuestEntryView& entry);
    void OnReroll(QuestEntryView& entry);
    void OnClose();

    std::unordered_map<const QuestEntryView*, QuestViewDataPtr> viewDataByView;
    std::unordered_set<const QuestEntryView*> _boundEntries;
    Subscriptions _subscriptions;
    Subscriptions _entrySubscriptions;
};

}  // namespace game
