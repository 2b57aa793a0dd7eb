#pragma once
// Named lists of controller IDs that states and modificators refer to.
// ControllerIDsCollectionNew answers its one list; DebugControllerIDCollection answers its
// debug list while EditorGameSettings::debugControllersSettings() holds (read at every
// access), its regular list otherwise.
#include <string>
#include <vector>

#include "core/controllers/ControllerID.h"

namespace game {

class ControllerIDCollectionBase {
public:
    virtual ~ControllerIDCollectionBase() = default;
    virtual std::vector<ControllerID> ControllerIDs() const = 0;
    std::string name;
};

class ControllerIDsCollectionNew : public ControllerIDCollectionBase {
public:
    ControllerIDsCollectionNew() = default;
    ControllerIDsCollectionNew(std::string collectionName, std::vector<ControllerID> ids) : controllerIDs(std::move(ids)) {
        name = std::move(collectionName);
    }
    std::vector<ControllerID> ControllerIDs() const override { return controllerIDs; }
    bool Contains(ControllerID id) const;
    std::vector<ControllerID> controllerIDs;
};

class DebugControllerIDCollection : public ControllerIDCollectionBase {
public:
    std::vector<ControllerID> ControllerIDs() const override;
    std::vector<ControllerID> regularControllerIDs;
    std::vector<ControllerID> debugModeControllerIDs;
};

}  // namespace game
