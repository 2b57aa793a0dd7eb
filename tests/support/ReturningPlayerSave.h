#pragma once
// A save folder of a player past the first session: the tutorial complete (its quest's reward
// taken) and the intro seen, for the runs of the game that are not about them.
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

inline void WriteReturningPlayerSave(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string tutorial = "7b2e9d41-3c5a-4f86-a1d7-0e4b6c8f2a39", intro = "4d8b2f60-91c3-4e7a-b5d2-6c0e8a1f3b47";
    if (!std::filesystem::exists(folder / tutorial))
        std::ofstream(folder / tutorial) << R"({"_uuid":")" << tutorial
                                         << R"(","isActive":false,"isComplete":true,"step":7,"rewardReceived":true})";
    if (!std::filesystem::exists(folder / intro))
        std::ofstream(folder / intro) << R"({"_uuid":")" << intro << R"(","_initSceneIsShown":true})";
}

}  // namespace testsupport
