#pragma once
// Checks reachability when asked (NetworkModel.OnCheckConnection), which happens when the
// game regains focus or a pause ends. A check that is still running is abandoned for the new
// one. No reachability at all on the device is false at once; otherwise one GET to the probe
// address decides: any answer, an error status such as 404 included, is connected; only a
// network-level failure (no connection, time-out) is not.
#include <memory>

#include "core/controllers/IController.h"
#include "core/frameloop/ApplicationCallbacksModel.h"
#include "core/frameloop/CoroutineModel.h"
#include "services/network/NetworkModel.h"

namespace engine {
class HttpRequest;
}

namespace game {

class NetworkController : public IController {
public:
    Inject<NetworkModel> networkModel{this};
    Inject<CoroutineModel> coroutineModel{this};
    Inject<ApplicationCallbacksModel> applicationCallbacksModel{this};

    // A check still running holds this controller: it stops with it.
    ~NetworkController() override { Disable(); }

    void Enable() override;
    void Start() override {}
    void Disable() override;

private:
    void StartCheck();
    void StopCheck();
    Routine Check();

    Subscriptions _subscriptions;
    int _routineId = -1;
    std::shared_ptr<HttpRequest> _request;
};

}  // namespace game
