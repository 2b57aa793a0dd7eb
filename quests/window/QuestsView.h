#pragma once
// The quests window: a header, the main quest's entry with its label, the list of entries
// (the template holds at least one per quest slot) and a close button. Showing it slides the
// list in from contentPositionShift; the scroll view springs it back into place.
#include <string>
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/window/QuestEntryView.h"

namespace game {

class QuestsView : public ViewBase {
public:
    // One entry for each quest slot there can be at once.
    static constexpr std::size_t MinQuestEntryViews = 6;

    // Bound to the close button in the template.
    void Close() { OnClose.Invoke(); }

    void SetHeaderText(const std::string& text);
    void SetMainQuestLabelText(const std::string& text);
    // The content's height becomes contentPositionShift; its other coordinates stay.
    void ShowContentAnimation();

    const std::vector<Handle<QuestEntryView>>& QuestEntryViews() const { return questEntryViews; }
    QuestEntryView* MainQuestEntry() const { return mainQuestEntry.Get(); }
    Text* HeaderText() const { return headerText.Get(); }
    Text* MainQuestLabelText() const { return mainQuestLabelText.Get(); }
    RectTransform* ContentRectTransform() const { return contentRectTransform.Get(); }
    float ContentPositionShift() const { return contentPositionShift; }

    Event<> OnClose;

    void ValidateFields(ReadContext& context) const;
    FIELDS(QuestsView, questEntryViews, headerText, mainQuestEntry, mainQuestLabelText, contentRectTransform,
           contentPositionShift)

private:
    std::vector<Handle<QuestEntryView>> questEntryViews;
    Handle<Text> headerText;
    Handle<QuestEntryView> mainQuestEntry;
    Handle<Text> mainQuestLabelText;
    Handle<RectTransform> contentRectTransform;
    float contentPositionShift = -2000;
};

}  // namespace game
