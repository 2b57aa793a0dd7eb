/*
 * Do sets the chosen fish on GivingFishModel and subscribes to its OnGiveFish event, whose handler
 * removes the choice again. The two methods share only the model and _subscriptions.
 */
#include "debug/commands/SetPredefinedFishCommand.h"

#include "core/helpers/Format.h"
#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "fishing/GivingFishModel.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

void SetPredefinedFishCommand::Do() {
    ModelsSystem* models = ModelsSystem::Instance();
    auto* giving = models ? models->Get<GivingFishModel>() : nullptr;
    const ItemDbModel* items = ItemDbModel::Find();
    const auto fish = items ? items->GetFishData(fishID) : nullptr;
    if (!giving || !fish) {
        Log::Error("SetPredefinedFishCommand: no fishing model or no fish data");
        return;
    }
    giving->SetPredefinedFish(fish);
    // Held once however often the command runs.
    _subscriptions.Clear();
    _subscriptions.Add(giving->OnGiveFish, [this] { OnGiveFish(); });
    Log::Info(Format("Set Predefined Fish {0}", EnumName(fishID)));
}

void SetPredefinedFishCommand::OnGiveFish() {
    ModelsSystem* models = ModelsSystem::Instance();
    // The model is looked up afresh rather than kept from Do, so no pointer has to stay valid
    // between the two calls.
    if (auto* giving = models ? models->Get<GivingFishModel>() : nullptr) giving->RemovePredefinedFish();
    Log::Info("Remove Predefinded Fish");
}

// The handler captures this, so it is dropped here and no later fish calls into a disabled
// component.
void SetPredefinedFishCommand::OnDisable() { _subscriptions.Clear(); }

}  // namespace game

REGISTER_COMPONENT(game::SetPredefinedFishCommand, OPERATION(game::SetPredefinedFishCommand, Do))
