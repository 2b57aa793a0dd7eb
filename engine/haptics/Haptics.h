#pragma once
// The device's vibration motor. A phone would buzz; this build has no motor, so the device
// is simulated: every request is counted and written as a line ("vibrate", the frame and
// the game time) to "haptics.log" in the persistent data folder, where a test or a person
// can see what the game asked for.
#include <string>

#include "engine/EngineSystem.h"

namespace engine {

class Haptics : public EngineSystem {
public:
    static constexpr const char* LogFileName = "haptics.log";

    // The run's device.
    static Haptics& Current();

    // One short buzz.
    void Vibrate();
    // How many buzzes this run asked for.
    int VibrateCount() const { return _vibrateCount; }

private:
    int _vibrateCount = 0;
};

}  // namespace engine
