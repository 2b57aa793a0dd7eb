#pragma once
// Where the remote checks ask, and how long they wait: one small asset shared by the
// reachability, trusted-time and accepted-versions models (data/assets/NetworkAddresses.json).
// Every address set must be a plain http or https address; an empty one is allowed (its
// request then fails as a request error). The time-outs and the answer cap bound every request.
#include <string>

#include "core/helpers/AssetOrInline.h"

namespace game {

struct NetworkAddresses {
    std::string _serverAdress;      // the reachability probe
    std::string kURL;               // the trusted time
    std::string _pathAndroid;       // the accepted versions list
    std::string _pathIPhone;
    std::string _pathStoreAndroid;  // the store pages, kept only
    std::string _pathStoreIOs;
    double connectTimeoutSeconds = 10;
    double readTimeoutSeconds = 10;
    int maxAnswerBytes = 256 * 1024;

    // Hands the time-outs and the cap to the engine's requests.
    void ApplyRequestLimits() const;
    void Validate(ReadContext& context) const;

    FIELDS(NetworkAddresses, _serverAdress, kURL, _pathAndroid, _pathIPhone, _pathStoreAndroid, _pathStoreIOs,
           connectTimeoutSeconds, readTimeoutSeconds, maxAnswerBytes)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(NetworkAddresses)
