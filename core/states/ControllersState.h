#pragma once
// A game state's two controller lists: Enter hands the enter list (all its collections'
// IDs in order, duplicates kept) with its processing kind to the listeners of
// OnProcessState, Exit the exit list.
#include <memory>
#include <string>
#include <vector>

#include "core/states/ControllerIDCollection.h"
#include "core/states/IState.h"

namespace game {

class ControllersState : public IControllersState {
public:
    struct Data {
        std::vector<std::shared_ptr<ControllerIDCollectionBase>> controllers;
        ControllerProcessingID controllerProcessingID = ControllerProcessingID::None;
        std::vector<ControllerID> ControllerIDs() const;
    };

    EventToken SubscribeOnProcessState(ProcessState::Callback callback) override {
        return onProcessModificator.Subscribe(std::move(callback));
    }
    void UnsubscribeOnProcessState(EventToken token) override { onProcessModificator.Unsubscribe(token); }
    void Enter() override { Raise(enter); }
    void Exit() override { Raise(exit); }

    std::string name;
    Data enter;
    Data exit;

private:
    void Raise(const Data& data);
    ProcessState onProcessModificator;
};

}  // namespace game
