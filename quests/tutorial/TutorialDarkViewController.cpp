/*
 * Each show sets the pictures and starts a frame-driven timer; once the delay has passed, the
 * timer gives way to a click subscription, and a click asks the views system to hide the view.
 */
#include "quests/tutorial/TutorialDarkViewController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void TutorialDarkViewController::Show() {
    _clickTimer = 0;
    // A repeated show would otherwise leave the previous subscriptions running.
    StopClicks();
    StopTimer();
    if (gameUpdateModel) _timerToken = gameUpdateModel->OnUpdate.Subscribe([this] { Tick(); });
    TutorialDarkView* view = View();
    if (!view) return;
    const TutorialDarkViewControllerData* data = Data();
    const auto& steps = view->Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        GameObject* picture = steps[i].Get();
        if (!picture) continue;
        // No data, no step or a negative step turns every picture off; the sign is tested before
        // the cast, which would make -1 a huge index.
        const bool shown = data && data->step && *data->step >= 0 && static_cast<std::size_t>(*data->step) == i;
        picture->SetActive(shown);
    }
}

void TutorialDarkViewController::Hide() {
    StopClicks();
    StopTimer();
}

void TutorialDarkViewController::Tick() {
    _clickTimer += Time::DeltaTime();
    // With frames of 0.2 s the third tick, at 0.6, opens clicks.
    if (_clickTimer < clickDelay) return;
    _clickTimer = 0;
    StopClicks();
    if (TutorialDarkView* view = View()) _clickToken = view->OnClick.Subscribe([this] { OnClick(); });
    StopTimer();
}

void TutorialDarkViewController::OnClick() {
    if (viewsSystem && View()) viewsSystem->Hide(View());
}

void TutorialDarkViewController::StopClicks() {
    if (!_clickToken) return;
    if (TutorialDarkView* view = View()) view->OnClick.Unsubscribe(_clickToken);
    _clickToken = {};
}

void TutorialDarkViewController::StopTimer() {
    if (!_timerToken) return;
    if (gameUpdateModel) gameUpdateModel->OnUpdate.Unsubscribe(_timerToken);
    _timerToken = {};
}

}  // namespace game

REGISTER_COMPONENT(game::TutorialDarkViewController)
