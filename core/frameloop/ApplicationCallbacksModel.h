#pragma once
// The application's life-cycle callbacks for plain controllers. On quit IsApplicationQuitting
// turns true first (and stays true), then ApplicationQuit is raised. ApplicationFocus carries
// true when the application gains focus; ApplicationPause true when it is paused.
#include "core/Game.h"

namespace game {

class ApplicationCallbacksModel : public Behaviour {
public:
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    bool IsApplicationQuitting() const { return _isApplicationQuitting; }

    Event<> ApplicationQuit;
    Event<bool> ApplicationFocus;
    Event<bool> ApplicationPause;

private:
    bool _isApplicationQuitting = false;
};

}  // namespace game
