// A cast request counts as the player acting: the input facade of the world listens to the
// fishing model's OnTryThrow. The world cannot know the fishing model, so the fishing side
// hands the facade this source once, before any scene loads.
#include "core/injection/ModelsSystem.h"
#include "fishing/FishingModel.h"
#include "world/input/InputFacadeModel.h"

namespace game {
namespace {

std::function<void()> ListenToCastRequests(std::function<void()> handler) {
    ModelsSystem* models = ModelsSystem::Instance();
    FishingModel* fishing = models ? models->Get<FishingModel>() : nullptr;
    if (!fishing) return {};
    const EventToken token = fishing->OnTryThrow.Subscribe(std::move(handler));
    return [model = Handle<FishingModel>(fishing), token] {
        if (FishingModel* alive = model.Get()) alive->OnTryThrow.Unsubscribe(token);
    };
}

[[maybe_unused]] const bool castRequestsRegistered = [] {
    InputFacadeModel::AddSource(ListenToCastRequests);
    return true;
}();

}  // namespace
}  // namespace game
