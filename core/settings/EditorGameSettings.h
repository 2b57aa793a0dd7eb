#pragma once
// The developer settings asset "SO_Settings_Editor" (data/assets/SO_Settings_Editor.json),
// loaded on first use and kept. debugControllersSettings() is true only in a development
// build (--dev) whose asset has "_debugControllersSettings": true.
#include <string>

#include "core/Game.h"

namespace game {

class EditorGameSettings {
public:
    static EditorGameSettings& Instance();
    // Forgets the loaded asset so the next Instance() reads it again (tests, data reloads).
    static void Reset();

    bool debugControllersSettings() const;

    // In a development build the analytics service starts only when this is set.
    bool enableAnalitics = false;
    bool _debugControllersSettings = false;
    // A developer's scratch text; nothing reads it.
    std::string tempText;
    FIELDS(EditorGameSettings, enableAnalitics, _debugControllersSettings, tempText)
};

}  // namespace game
