#pragma once
// The testers' info line over the game: the tutorial's step and whether a minigame runs.
#include "core/views/ViewBase.h"
#include "engine/ui/Text.h"

namespace game {

class DebugInfoView : public ViewBase {
public:
    std::string TutorialField() const { return tutorialInfoField ? tutorialInfoField->GetText() : std::string(); }
    void SetTutorialField(std::string text) {
        if (tutorialInfoField) tutorialInfoField->SetText(std::move(text));
    }
    std::string GameStateInfoField() const { return gameStateInfoField ? gameStateInfoField->GetText() : std::string(); }
    void SetGameStateInfoField(std::string text) {
        if (gameStateInfoField) gameStateInfoField->SetText(std::move(text));
    }

    FIELDS(DebugInfoView, tutorialInfoField, gameStateInfoField)

private:
    Handle<Text> tutorialInfoField;
    Handle<Text> gameStateInfoField;
};

}  // namespace game
