/*
 * Turns one HTTP answer into the model's time. StartUpdate sends the request and subscribes Poll
 * to the frame event; Poll takes a finished request and hands it to ApplyAnswer, which ends in
 * SetInternetTime or UpdateTimeError. A non-null _request marks a fetch in progress and blocks a
 * second one.
 */
#include "services/network/RealTimeController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/net/Http.h"
#include "engine/serialization/Json.h"
#include "engine/time/DateTimeText.h"

namespace game {

RealTimeController::~RealTimeController() {
    if (gameUpdateModel) gameUpdateModel->OnUpdate.Unsubscribe(_pollToken);
}

void RealTimeController::Enable() {
    // Cleared first so that a repeated Enable does not leave two subscriptions to the same event.
    _subscriptions.Clear();
    if (realTimeModel) _subscriptions.Add(realTimeModel->OnTimeReset, [this] { StartUpdate(); });
    if (networkModel) _subscriptions.Add(networkModel->OnInternetConnectionStateChange, [this] { OnConnectionChanged(); });
    StartUpdate();
}

void RealTimeController::StartUpdate() {
    if (_request || !realTimeModel || !gameUpdateModel) return;
    _request = Http::Current().Get(realTimeModel->URL());
    _pollToken = gameUpdateModel->OnUpdate.Subscribe([this] { Poll(); });
}

void RealTimeController::Poll() {
    if (!_request || !_request->IsDone()) return;
    // The request is moved out and the poll unsubscribed before the answer is applied: a listener
    // of the model's events may cause another StartUpdate, which does nothing while _request is
    // set.
    std::shared_ptr<HttpRequest> request = std::move(_request);
    _request.reset();
    if (gameUpdateModel) gameUpdateModel->OnUpdate.Unsubscribe(_pollToken);
    _pollToken = {};
    if (realTimeModel) ApplyAnswer(*realTimeModel, *request);
}

void RealTimeController::ApplyAnswer(RealTimeModel& model, const HttpRequest& request) {
    if (!request.Error().empty()) {
        model.UpdateTimeError(request.Error());
        return;
    }
    RealTimeModel::TimeJSON answer;
    try {
        const Json json = Json::parse(request.Body());
        if (!json.is_object()) throw std::runtime_error("The time answer is not a JSON object");
        // A missing or non-text field leaves the text empty, which then does not parse.
        if (const auto found = json.find("UTC"); found != json.end() && found->is_string())
            answer.UTC = found->get<std::string>();
    } catch (const std::exception& error) {
        model.UpdateTimeError(error.what());
        return;
    }
    const auto parsed = ParseDateTime(answer.UTC, Clock::UtcOffsetMinutes());
    if (!parsed) {
        model.UpdateTimeError("Cant parse: " + answer.UTC);
        return;
    }
    // The local time is taken here, when the answer is applied, so Now() counts on from this
    // moment.
    model.SetInternetTime(*parsed, Clock::LocalNow());
}

void RealTimeController::OnConnectionChanged() {
    if (!networkModel || !realTimeModel) return;
    // DropTime raises OnTimeReset, which Enable ties to StartUpdate, so dropping the time also
    // starts a fetch.
    if (networkModel->IsHasConnection() && !realTimeModel->isReady()) StartUpdate();
    else if (!networkModel->IsHasConnection() && realTimeModel->isReady()) realTimeModel->DropTime();
}

REGISTER_CONTROLLER(ControllerID::RealTimeController, RealTimeController)

}  // namespace game
