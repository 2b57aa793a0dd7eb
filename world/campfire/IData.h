#pragma once
// Something in the world that owns saved records of its own: it lists them and tells when it
// has been given its ids.
#include <vector>

#include "core/Game.h"
#include "core/storage/DataBase.h"

namespace game {

class IData {
public:
    virtual ~IData() = default;
    virtual std::vector<IUnique*> Uniques() = 0;
    virtual void UUIDInitialize() = 0;
    virtual Event<>& OnDataInitialize() = 0;
};

}  // namespace game
