#pragma once
// The entry point for switching controllers: the last applied state, the active and the
// started controller IDs (filled only by ControllersSystem), and the requests
//     controllersModel->ApplyState(ControllersStateID::Default);
//     controllersModel->ApplyModificator(tutorialModel->CurrentModificator());
// which the controllers system serves at once, inside the call.
#include <memory>
#include <set>

#include "core/controllers/ControllerID.h"
#include "core/controllers/ControllersStateID.h"
#include "core/states/ModificatorBase.h"

namespace game {

class ControllersModel : public Behaviour {
public:
    static constexpr ControllersStateID InitialControllersStateID = ControllersStateID::Init;
    static constexpr ControllersStateID DefaultControllersStateID = ControllersStateID::Default;

    ControllersStateID GetControllersStateID() const { return _controllersStateID; }
    void ApplyState(ControllersStateID id);
    void ApplyModificator(std::shared_ptr<ModificatorBase> modificator);
    // Applies a new, empty tutorial modificator, ending the one in force.
    void RemoveTutorialModificator();

    std::set<ControllerID> ActiveControllerIDs;
    std::set<ControllerID> StartedControllersIDs;

    Event<ControllersStateID> OnApplyState;
    Event<std::shared_ptr<ModificatorBase>> OnApplyModificator;
    Event<std::shared_ptr<ControllerIDCollectionBase>> OnOldEnvironmentModificatorRemoved;
    Event<std::shared_ptr<ControllerIDCollectionBase>> OnNewEnvironmentModificatorAdded;

private:
    ControllersStateID _controllersStateID = ControllersStateID::None;
};

}  // namespace game
