#pragma once
// The device's vibration motor. A phone would buzz; this build has no motor, so the device
// is simulated: every request is counted and written as a line ("vibrate", the frame and
// the game time) to "haptics.log" in the persistent data folder, where a test or a person
// can see what the game asked for. The log keeps the latest lines only: past MaxLogLines it
// is cut back to the last KeptLogLines, so a long game never fills the save folder.
#include <filesystem>
#include <string>

#include "engine/EngineSystem.h"

namespace engine {

class Haptics : public EngineSystem {
public:
    static constexpr const char* LogFileName = "haptics.log";
    static constexpr int MaxLogLines = 400;
    static constexpr int KeptLogLines = 300;

    // The run's device.
    static Haptics& Current();

    // One short buzz.
    void Vibrate();
    // How many buzzes this run asked for.
    int VibrateCount() const { return _vibrateCount; }

private:
    void TrimLog(const std::filesystem::path& file);

    int _vibrateCount = 0;
    int _logLines = -1;  // lines in the log file, counted at the first buzz of the run
};

}  // namespace engine
