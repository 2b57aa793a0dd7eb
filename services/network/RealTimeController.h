#pragma once
// Fetches the trusted time: one GET to the time address at a time, polled each frame. The
// answer is a JSON object whose "UTC" text is read as a date and time (without a zone as
// written, with a designator or an offset converted to local time). A request error, an
// answer that is no JSON object and a text that is no date each end in
// RealTimeModel.UpdateTimeError; nothing retries but a connection change or DropTime.
// Losing the connection drops a ready time; regaining it fetches again.
#include <memory>

#include "core/controllers/IController.h"
#include "core/frameloop/GameUpdateModel.h"
#include "services/network/NetworkModel.h"
#include "services/network/RealTimeModel.h"

namespace engine {
class HttpRequest;
}

namespace game {

class RealTimeController : public IController {
public:
    Inject<RealTimeModel> realTimeModel{this};
    Inject<NetworkModel> networkModel{this};
    Inject<GameUpdateModel> gameUpdateModel{this};

    // The per-frame poll holds this controller: it goes with it.
    ~RealTimeController() override;

    void Enable() override;
    void Start() override {}
    // A request in flight is still polled and stored when it completes.
    void Disable() override { _subscriptions.Clear(); }

    // Reads a finished request's outcome into the model.
    static void ApplyAnswer(RealTimeModel& model, const HttpRequest& request);
    bool IsRequesting() const { return _request != nullptr; }

private:
    void StartUpdate();
    void Poll();
    void OnConnectionChanged();

    Subscriptions _subscriptions;
    std::shared_ptr<HttpRequest> _request;
    EventToken _pollToken;
};

}  // namespace game
