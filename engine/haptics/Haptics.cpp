#include "engine/haptics/Haptics.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace engine {

Haptics& Haptics::Current() { return Engine::Current().GetSystem<Haptics>(); }

void Haptics::Vibrate() {
    ++_vibrateCount;
    const auto& folder = Application::PersistentDataPath();
    if (folder.empty()) return;
    std::ofstream log(folder / LogFileName, std::ios::app);
    if (log) log << fmt::format("vibrate frame {} time {:.3f}\n", Time::FrameCount(), Time::TimeF());
}

}  // namespace engine
