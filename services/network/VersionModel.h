#pragma once
// Whether the running app version is on the downloaded list of accepted versions, saved;
// false until a list was fetched. When it is not, the running version is kept beside it.
// Nothing in the game acts on it yet beyond saving it.
//
// Scene data: { "type": "VersionModel", "_data": { "_uuid": "..." },
//               "_addresses": "assets/NetworkAddresses.json" }
#include <string>

#include "core/storage/DataBase.h"
#include "services/network/NetworkAddresses.h"

namespace game {

class IVersionModel {
public:
    virtual ~IVersionModel() = default;
    virtual bool IsLegal() const = 0;
    virtual const std::string& PathVerions() const = 0;
    virtual const std::string& PathStore() const = 0;
    virtual const std::string& VersionLast() const = 0;
    virtual void SetIsLegal(bool value) = 0;
};

class VersionModel : public Behaviour, public IVersionModel {
public:
    struct Data : DataBase {
        bool IsLegal = false;
        std::string VersionLast;
        RECORD_FIELDS(Data, IsLegal, VersionLast)
    };

    void OnEnable() override;

    bool IsLegal() const override { return _data.IsLegal; }
    const std::string& PathVerions() const override { return _addresses._pathAndroid; }
    const std::string& PathStore() const override { return _addresses._pathStoreAndroid; }
    const std::string& VersionLast() const override { return _data.VersionLast; }
    void SetIsLegal(bool value) override;

    NetworkAddresses _addresses;
    FIELDS(VersionModel, _data, _addresses)

private:
    Data _data;
    bool _loaded = false;
};

}  // namespace game
