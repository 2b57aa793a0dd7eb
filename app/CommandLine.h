#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the executable was asked to do.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::int64_t frames = -1;  // -1: until the window closes; headless default 600
    float fixedDeltaTime = 1.0f / 60.0f;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path dataDir;
    std::filesystem::path dataRoot;
    std::filesystem::path inputScript;
    bool developmentBuild = false;
    std::string language;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    std::filesystem::path screenshot;
    std::string startScene;
    int startMinutes = -1;  // --time HH:MM: minutes after midnight of game time; -1 keeps the clock
    // Whether requests leave the machine; unset: only a window run that takes no screenshot.
    std::optional<bool> online;
    std::string error;  // set when the arguments are wrong

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};
