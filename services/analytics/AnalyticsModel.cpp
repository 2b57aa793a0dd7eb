/*
 * Caches the scene's InsightSDK through a handle, so a destroyed one reads as empty and is
 * searched for again.
 */
#include "services/analytics/AnalyticsModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

InsightSDK* AnalyticsModel::GetInsightSDK() {
    if (!_insightSDK) _insightSDK = Handle<InsightSDK>(SceneManager::FindObjectOfType<InsightSDK>());
    return _insightSDK.Get();
}

}  // namespace game

REGISTER_COMPONENT(game::AnalyticsModel)
