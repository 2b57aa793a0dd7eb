/*
 * Runs the version check as a coroutine: Enable starts Validation, which waits for the list and
 * passes the result of IsListed to the model. Disable breaks the routine and drops its request.
 */
#include "services/network/VersionController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/app/Application.h"
#include "engine/net/Http.h"

namespace game {

void VersionController::Enable() {
    if (coroutineModel) _routineId = coroutineModel->InitCoroutine(Validation());
}

void VersionController::Disable() {
    if (coroutineModel) coroutineModel->BreakeCoroutine(_routineId);
    _routineId = -1;
    _request.reset();
}

// The list "1.0\r\n1.1" gives the entries "1.0", "" and "1.1". After a final line break start
// equals the list's size, which compare still accepts as an empty entry.
bool VersionController::IsListed(const std::string& list, const std::string& version) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = list.find_first_of("\r\n", start);
        if (list.compare(start, end == std::string::npos ? std::string::npos : end - start, version) == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

Routine VersionController::Validation() {
    if (Application::IsDevelopmentBuild() || !versionModel) co_return;
    _request = Http::Current().Get(versionModel->PathVerions());
    // The local copy keeps the request alive across the wait even if _request is reset.
    std::shared_ptr<HttpRequest> request = _request;
    auto done = [request] { return request->IsDone(); };
    co_await Wait::Until(done);
    _request.reset();
    // The model is tested again because it may have gone during the wait.
    if (!request->Error().empty() || !versionModel) co_return;
    versionModel->SetIsLegal(IsListed(request->Body(), Application::Version()));
}

REGISTER_CONTROLLER(ControllerID::VersionController, VersionController)

}  // namespace game
