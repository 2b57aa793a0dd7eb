#include "services/store/StoreViewModel.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/store/MonetizationModel.h"

namespace game {

void StoreViewModel::SetShow(bool value) {
    if (value) {
        ModelsSystem* models = ModelsSystem::Instance();
        const MonetizationModel* monetization = models ? models->Get<MonetizationModel>() : nullptr;
        if (monetization && monetization->IsBlocked()) return;
    }
    _show = value;
    OnSetShowChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::StoreViewModel)
