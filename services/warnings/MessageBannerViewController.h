#pragma once
// The controller of a shown message banner: fills in the text, plays the scale-in and,
// HideDelay seconds (scaled game time) after being shown, fades the banner out and takes it
// off the screen. Hidden earlier, for instance because a newer message replaces it, it stops
// its wait, so an old message never hides its successor.
#include <string>

#include "core/views/ViewControllerBase.h"
#include "core/views/ViewsSystem.h"
#include "engine/routines/Routine.h"
#include "services/warnings/MessageBannerView.h"

namespace game {

template <class V>
class MessageBannerViewController : public ViewControllerBase<V> {
public:
    static constexpr float HideDelay = 4;

    Inject<ViewsSystem> viewsSystem{this};

protected:
    // The text to show, read when the banner is shown.
    virtual std::string MessageText() const = 0;

    void Show() override {
        V* view = this->View();
        if (!view) return;
        view->SetMessateText(MessageText());
        view->PlayShowAnimatoin({});
        this->StartRoutine(HideLater());
    }
    void Hide() override { this->StopAllRoutines(); }

private:
    Routine HideLater() {
        co_await Wait::Seconds(HideDelay);
        V* view = this->View();
        if (!view) co_return;
        Handle<Component> alive(view);
        view->PlayHideAnimation([this, view, alive] {
            if (alive && viewsSystem) viewsSystem->Hide(view);
        });
    }
};

}  // namespace game
