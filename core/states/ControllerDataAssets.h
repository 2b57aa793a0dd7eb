#pragma once
// The controller lists as shipped data, read and checked once per data folder:
//
// data/assets/ControllerIDCollections.json — named ID collections:
//     { "Always": { "controllerIDs": ["AutosaveController"] },
//       "Debug":  { "regularControllerIDs": [], "debugModeControllerIDs": ["ActivateDebugController"] } }
// data/assets/ControllerStates.json — the states, in the order Default, MiniGame, Init:
//     { "_data": [ { "name": "Default",
//                    "enter": { "controllerProcessingID": "EnableOnlyThese", "controllers": ["Always"] },
//                    "exit":  { "controllerProcessingID": "RemoveThese", "controllers": [] } }, ... ] }
// data/assets/<name>.json — a modificator:
//     { "kind": "TutorialModificator", "modificators": [ { "collection": "Always", "type": "Deactivate" } ] }
//
// A controller named in a collection must be a ControllerID member bound to a class; an
// unknown name, an unbound controller, an unknown collection or processing kind is a
// DataError naming the file and the entry. The same name always answers the same object.
#include <memory>
#include <string>

#include "core/states/ControllerStatesProvider.h"
#include "core/states/ModificatorBase.h"

namespace game {

class ControllerDataAssets {
public:
    static std::shared_ptr<ControllerIDCollectionBase> Collection(const std::string& name);
    static std::shared_ptr<ControllerStatesProvider> States(const std::string& assetName);
    static std::shared_ptr<ModificatorBase> Modificator(const std::string& assetName);
    // Forgets everything read (tests, data reloads).
    static void Reset();
};

}  // namespace game
