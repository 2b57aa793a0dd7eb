/*
 * Plays the configured sound through the shared AudioSystem on each enable, and does nothing when
 * there is no AudioSystem instance.
 */
#include "core/audio/ToolsAudio.h"

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void ToolsAudio::OnEnable() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(_audioID);
}

}  // namespace game

REGISTER_COMPONENT(game::ToolsAudio)
