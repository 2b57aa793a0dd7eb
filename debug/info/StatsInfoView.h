#pragma once
// The testers' stats line: the game's version and its frame rate.
#include "core/views/ViewBase.h"
#include "engine/ui/Text.h"

namespace game {

class StatsInfoView : public ViewBase {
public:
    void SetInfoText(std::string text) {
        if (infoText) infoText->SetText(std::move(text));
    }
    std::string InfoText() const { return infoText ? infoText->GetText() : std::string(); }

    FIELDS(StatsInfoView, infoText)

private:
    Handle<Text> infoText;
};

}  // namespace game
