#pragma once
// Binds the options window to the fishing test settings and tap-to-move. On show every
// control is filled from the models before any listener is attached, so filling changes
// nothing; then each change writes its setting at once. A chance is applied on every edit
// of its text when the text reads as a finite number; any other text (also an empty one
// while typing) keeps the chance and stays as typed.
#include <functional>
#include <optional>
#include <string>

#include "core/scenes/RestartGameModel.h"
#include "core/views/ViewControllerBase.h"
#include "debug/options/DebugOptionsView.h"
#include "debug/options/DebugOptionsViewModel.h"
#include "debug/panel/DebugViewModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "world/interaction/AutoMoveModel.h"

namespace game {

class DebugOptionsViewController : public ViewControllerBase<DebugOptionsView> {
public:
    Inject<FishingModeModel> fishingModeModel{this};
    Inject<DebugViewModel> debugViewModel{this};
    Inject<RestartGameModel> restartGameModel{this};
    Inject<AutoMoveModel> autoMoveModel{this};
    Inject<DebugOptionsViewModel> ViewModel{this};

    // The chance the text gives, or none when it is no finite number.
    static std::optional<float> ReadChance(const std::string& text);

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void Fill(DebugOptionsView& view);
    void Listen(DebugOptionsView& view);
    void ListenChance(InputField* field, std::function<void(float)> apply);

    Subscriptions _subscriptions;
};

}  // namespace game
