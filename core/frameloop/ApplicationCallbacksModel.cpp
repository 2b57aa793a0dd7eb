/*
 * Passes the engine's quit, focus and pause calls on to events that plain objects can listen to.
 */
#include "core/frameloop/ApplicationCallbacksModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ApplicationCallbacksModel::OnApplicationQuit() {
    // Set before the event, so a listener that reads IsApplicationQuitting already sees true.
    _isApplicationQuitting = true;
    if (ApplicationQuit.HasListeners()) ApplicationQuit.Invoke();
}

void ApplicationCallbacksModel::OnApplicationFocus(bool focused) {
    if (ApplicationFocus.HasListeners()) ApplicationFocus.Invoke(focused);
}

void ApplicationCallbacksModel::OnApplicationPause(bool paused) {
    if (ApplicationPause.HasListeners()) ApplicationPause.Invoke(paused);
}

REGISTER_COMPONENT(ApplicationCallbacksModel)

}  // namespace game
