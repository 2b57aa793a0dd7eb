/*
 * Holds the markers by key and announces their coming and going through onShow and onHide.
 * Position updates raise no event, because the view reads the map itself.
 */
#include "quests/markers/TokensModel.h"

#include <stdexcept>

#include "core/helpers/Format.h"
#include "core/helpers/Logger.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void TokensModel::ShowToken(const std::string& key, int configIdx, const Vector3& position) {
    if (tokens.contains(key)) {
        Log::Error(Format("Token {0} exist", key));
        return;
    }
    // Stored before the event, since handlers look the key up again, as the view does for its
    // sprite.
    tokens[key] = TokenData{configIdx, position};
    onShow.Invoke(key, position);
}

void TokensModel::HideToken(const std::string& key) {
    // An unknown key raises no event, so hiding twice is harmless.
    if (tokens.erase(key) == 0) return;
    onHide.Invoke(key);
}

void TokensModel::UpdateToken(const std::string& key, const Vector3& position) {
    auto found = tokens.find(key);
    if (found != tokens.end()) found->second._position = position;
}

void TokensModel::HideAll() {
    // The keys are copied first because HideToken erases from the map being walked.
    std::vector<std::string> keys;
    for (const auto& [key, data] : tokens) keys.push_back(key);
    for (const std::string& key : keys) HideToken(key);
}

void TokensModel::ReshowAll() {
    // A copy: a handler may register or remove markers.
    const auto shown = tokens;
    for (const auto& [key, data] : shown) onShow.Invoke(key, data._position);
}

const TokensModel::TokenConfigData& TokensModel::ConfigOf(const std::string& key) const {
    // An unregistered key throws from at. With three marker kinds, indexes 0 to 2 are accepted.
    const int index = tokens.at(key).configIdx;
    if (index < 0 || index >= static_cast<int>(tokenConfigs.size()))
        throw std::out_of_range(Format("Token {0} has no marker kind {1}", key, index));
    return tokenConfigs[static_cast<std::size_t>(index)];
}



}  // namespace game
REGISTER_COMPONENT(game::TokensModel)
