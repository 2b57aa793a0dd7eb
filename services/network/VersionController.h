#pragma once
// Checks once per switching on whether the running version is accepted: one GET to the
// versions list, split at every line feed and every carriage return, each entry compared
// exactly with the running version. A failed request changes nothing. Development builds
// ask nothing.
#include <memory>
#include <string>

#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "services/network/VersionModel.h"

namespace engine {
class HttpRequest;
}

namespace game {

class VersionController : public IController {
public:
    Inject<VersionModel> versionModel{this};
    Inject<CoroutineModel> coroutineModel{this};

    // A check still running holds this controller: it stops with it.
    ~VersionController() override { Disable(); }

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // Whether the version is one of the list's entries.
    static bool IsListed(const std::string& list, const std::string& version);

private:
    Routine Validation();

    int _routineId = -1;
    std::shared_ptr<HttpRequest> _request;
};

}  // namespace game
