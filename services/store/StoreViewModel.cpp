/*
 * Decides whether a request to open or close the store window is taken, then stores the flag and
 * tells listeners, who read the new value back.
 */
#include "services/store/StoreViewModel.h"

#include "core/helpers/Logger.h"
#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/store/MonetizationModel.h"

namespace game {

void StoreViewModel::SetShow(bool value) {
    if (_showBlocked) {
        Logger::Log(std::string_view("Show store is blocked"));
        return;
    }
    if (value) {
        // Without a models system or a monetization model nothing counts as blocked, so the store
        // still opens.
        ModelsSystem* models = ModelsSystem::Instance();
        const MonetizationModel* monetization = models ? models->Get<MonetizationModel>() : nullptr;
        if (monetization && monetization->IsBlocked()) return;
    }
    _show = value;
    OnSetShowChanged.Invoke();
}

void StoreViewModel::SetShowBlock(bool value) {
    _showBlocked = value;
    OnSetShowBlockChanged.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::StoreViewModel)
