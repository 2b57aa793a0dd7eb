#pragma once
// Runs the shown dark overlay: shows the picture its data names, and only half a second (of
// scaled game time) after each show lets a click close it, so the tap that brought the
// overlay up cannot also dismiss it. Closing leaves the model's wish alone: the overlay
// returns the next time a step asks for it.
#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewControllerBase.h"
#include "core/views/ViewsSystem.h"
#include "quests/tutorial/TutorialDarkView.h"
#include "quests/tutorial/TutorialDarkViewControllerData.h"

namespace game {

class TutorialDarkViewController : public ViewControllerBase<TutorialDarkView, TutorialDarkViewControllerData> {
public:
    static constexpr float clickDelay = 0.5f;

    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<ViewsSystem> viewsSystem{this};

    // Whether a click would close the overlay now.
    bool AcceptsClicks() const { return static_cast<bool>(_clickToken); }

protected:
    void Show() override;
    void Hide() override;

private:
    void Tick();
    void OnClick();
    void StopClicks();
    void StopTimer();

    float _clickTimer = 0;
    EventToken _clickToken;
    EventToken _timerToken;
};

}  // namespace game
