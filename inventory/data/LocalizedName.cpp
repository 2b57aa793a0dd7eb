/*
 * Turns a member name into display text by parsing it to a LocalizationKeyID and asking a model
 * for that key. The name is parsed before a model is sought, so an unknown name throws even when
 * no texts are loaded.
 */
#include "inventory/data/LocalizedName.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/SceneManager.h"
#include "services/localization/LocalizationModel.h"

namespace game {
namespace {
// Not owned: reset it with null before the model it points to is destroyed.
const LocalizationModel* g_override = nullptr;

// The override wins, then the injected model, and the scene search comes last.
const LocalizationModel* FindLocalization() {
    if (g_override) return g_override;
    if (auto* models = ModelsSystem::Instance())
        if (auto* model = models->Get<LocalizationModel>()) return model;
    return SceneManager::FindObjectOfType<LocalizationModel>();
}
}  // namespace

void SetNameLocalization(const LocalizationModel* model) { g_override = model; }

std::string LocalizedName(std::string_view keyName) {
    const auto key = EnumParse<LocalizationKeyID>(keyName);
    // Every fish and bait member has its namesake key; the data check at load makes sure.
    if (!key) throw std::out_of_range("no text key named " + std::string(keyName));
    const LocalizationModel* model = FindLocalization();
    if (!model || !model->HasTexts()) return std::string(keyName);
    return model->GetString(*key);
}

}  // namespace game
