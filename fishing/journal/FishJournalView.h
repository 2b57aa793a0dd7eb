#pragma once
// The fish journal's window: a header, the details of the fish it is opened on and a close
// button. It only shows what its controller writes and reports the close press.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/Text.h"
#include "fishing/journal/FishDetailsView.h"

namespace game {

class FishJournalView : public ViewBase {
public:
    // Bound to the window's controls in the template.
    void Close() { OnClose.Invoke(); }
    void ResetData() { OnResetData.Invoke(); }

    void SetHeaderText(std::string text);
    void SetNewFishText(std::string text);

    Text* HeaderText() const { return headerText.Get(); }
    FishDetailsView* GetFishDetailsView() const { return fishDetailsView.Get(); }
    Text* NewFishText() const { return newFishText.Get(); }

    Event<> OnClose;
    Event<> OnResetData;

    FIELDS(FishJournalView, headerText, fishDetailsView, newFishText)

private:
    Handle<Text> headerText;
    Handle<FishDetailsView> fishDetailsView;
    Handle<Text> newFishText;
};

}  // namespace game
