/*
 * Runs the connection check as a coroutine and reports its result to NetworkModel. Focus and pause
 * events ask the model for an update, and the model's check event starts the work here. The
 * routine id and the request are shared state, cleared together by StopCheck so that one check
 * runs at a time.
 */
#include "services/network/NetworkController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/net/Http.h"

namespace game {

void NetworkController::Enable() {
    _subscriptions.Clear();
    if (networkModel) _subscriptions.Add(networkModel->OnCheckConnection, [this] { StartCheck(); });
    if (applicationCallbacksModel) {
        _subscriptions.Add(applicationCallbacksModel->ApplicationFocus, [this](bool focused) {
            if (focused && networkModel) networkModel->UpdateInternetConnectionStatus();
        });
        _subscriptions.Add(applicationCallbacksModel->ApplicationPause, [this](bool paused) {
            if (!paused && networkModel) networkModel->UpdateInternetConnectionStatus();
        });
    }
}

void NetworkController::Disable() {
    StopCheck();
    _subscriptions.Clear();
}

void NetworkController::StopCheck() {
    if (coroutineModel) coroutineModel->BreakeCoroutine(_routineId);
    _routineId = -1;
    _request.reset();  // shuts its connection
}

void NetworkController::StartCheck() {
    // Stopping first also drops the old request, so its answer cannot be taken for the new one.
    StopCheck();
    if (!coroutineModel || !networkModel) return;
    _routineId = coroutineModel->InitCoroutine(Check());
}

Routine NetworkController::Check() {
    bool connected = false;
    if (Http::Current().InternetReachable()) {
        _request = Http::Current().Get(networkModel->ServerAddress());
        // The local copy keeps the request alive for the wait and the result, even if StopCheck
        // resets the member.
        std::shared_ptr<HttpRequest> request = _request;
        auto done = [request] { return request->IsDone(); };
        co_await Wait::Until(done);
        connected = !request->IsNetworkError();
        _request.reset();
    }
    // The model is tested again because it may have gone during the wait.
    if (networkModel) networkModel->SetIsHasConnection(connected);
}

REGISTER_CONTROLLER(ControllerID::NetworkController, NetworkController)

}  // namespace game
