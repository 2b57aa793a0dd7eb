#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Plays a configured set of effects on request: every particle system and audio source on
// its object and below it (inactive ones included, when withInactive is set), all at once.
class FeedbackPlayer : public Behaviour {
public:
    void PlayFeedbacks();
    // How often it was asked to play: what tests read.
    int PlayCount() const { return _playCount; }

    FIELDS(FeedbackPlayer, _withInactive)

private:
    bool _withInactive = false;
    int _playCount = 0;
};

}  // namespace engine
