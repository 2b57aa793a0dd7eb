/*
 * Counts each request, even one that finds nothing to play, then starts the particle systems
 * before the audio sources.
 */
#include "engine/effects/FeedbackPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

void FeedbackPlayer::PlayFeedbacks() {
    ++_playCount;
    GameObject& object = GetGameObject();
    for (ParticleSystem* particles : object.GetComponentsInChildren<ParticleSystem>(_withInactive)) particles->Play(false);
    // Play restarts a source's clip, so a second request cuts off a sound still running from the
    // first.
    for (AudioSource* source : object.GetComponentsInChildren<AudioSource>(_withInactive)) source->Play();
}

}  // namespace engine

REGISTER_COMPONENT(engine::FeedbackPlayer, OPERATION(engine::FeedbackPlayer, PlayFeedbacks))
