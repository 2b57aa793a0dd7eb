#pragma once
// Whether the device reaches the network: the last reachability check's result, false until
// a check has run. OnInternetConnectionStateChange is raised only when the flag changes;
// UpdateInternetConnectionStatus asks NetworkController for a new check.
//
// Scene data: { "type": "NetworkModel", "_addresses": "assets/NetworkAddresses.json" }
#include "core/Game.h"
#include "services/network/NetworkAddresses.h"

namespace game {

class NetworkModel : public Behaviour {
public:
    void OnEnable() override { _addresses.ApplyRequestLimits(); }

    const std::string& ServerAddress() const { return _addresses._serverAdress; }
    bool IsHasConnection() const { return _isHasConnection; }

    void UpdateInternetConnectionStatus() { OnCheckConnection.Invoke(); }
    void SetIsHasConnection(bool value);

    Event<> OnInternetConnectionStateChange;
    Event<> OnCheckConnection;

    NetworkAddresses _addresses;
    FIELDS(NetworkModel, _addresses)

private:
    bool _isHasConnection = false;
};

}  // namespace game
