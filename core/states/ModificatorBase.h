#pragma once
// A modificator: collections of controller IDs to switch on (Activate) or off (Deactivate)
// while it is in force. Entering raises, entry by entry and ID by ID, OnActivateController
// for Activate entries and OnDeactivateController for Deactivate ones; leaving raises the
// opposite; then both raise OnStartController for every ID of the Activate entries.
// Its class (TutorialModificator, LocationModificator, MinigameModificator) decides which
// machine of the controllers system serves it. Load shipped ones with ControllerDataAssets.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/states/ControllerIDCollection.h"
#include "core/states/IState.h"

namespace game {

#define FG_PROCESSING_TYPES(X) X(Activate, 0) X(Deactivate, 1)
GAME_ENUM(ProcessingType, std::int32_t, FG_PROCESSING_TYPES)

class ModificatorBase : public IState {
public:
    using Entry = std::pair<std::shared_ptr<ControllerIDsCollectionNew>, ProcessingType>;

    void Enter() override;
    void Exit() override;

    bool CanActivate(ControllerID id) const { return CanUseController(id, ProcessingType::Activate); }
    bool CanDeactivate(ControllerID id) const { return CanUseController(id, ProcessingType::Deactivate); }
    bool CanUseController(ControllerID id, ProcessingType type) const;

    // "name (TutorialModificator)", as the apply line prints it.
    std::string ToString() const;

    std::string name;
    std::vector<Entry> modificators;  // in the order they were set up

    Event<ControllerID> OnActivateController;
    Event<ControllerID> OnDeactivateController;
    Event<ControllerID> OnStartController;

private:
    void Switch(bool entering);
    void StartPass();
};

class TutorialModificator : public ModificatorBase {};
class LocationModificator : public ModificatorBase {};
class MinigameModificator : public ModificatorBase {};

}  // namespace game
