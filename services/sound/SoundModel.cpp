#include "services/sound/SoundModel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {
namespace {
float InRange(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }
}  // namespace

void SoundModel::OnInited() {
    // A hand-edited save may hold anything: the listener only ever hears 0..1.
    _data.volume = InRange(_data.volume);
    engine::AudioMixer::Current().SetMasterVolume(_data.volume);
}

void SoundModel::SetVolume(float volume) {
    Init();
    _data.volume = InRange(volume);
    _data.ChangeData();
    engine::AudioMixer::Current().SetMasterVolume(_data.volume);
}

}  // namespace game

REGISTER_COMPONENT(game::SoundModel)
