/*
 * Loads the developer settings from an asset on first use and keeps them until the asset root
 * changes or Reset is called. The debug switch reads as off outside development builds, whatever
 * the asset says.
 */
#include "core/settings/EditorGameSettings.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"

namespace game {

namespace {
std::unique_ptr<EditorGameSettings> loaded;
std::filesystem::path loadedFrom;
}  // namespace

// A changed root or a Reset destroys the current object, so callers must not keep the reference
// across either.
EditorGameSettings& EditorGameSettings::Instance() {
    if (!loaded || loadedFrom != Assets::Root()) {
        loaded = std::make_unique<EditorGameSettings>();
        // Recorded before the load is tried, so a missing or broken asset is reported once and not
        // at every call.
        loadedFrom = Assets::Root();
        try {
            const Json json = Assets::LoadAsset("SO_Settings_Editor");
            ReadContext context("assets/SO_Settings_Editor.json");
            ReadJson(*loaded, json, context);
        } catch (const std::exception& error) {
            // Only developer switches live here: run with every one of them off.
            Log::Error(std::string("EditorGameSettings: ") + error.what() + "; the debug settings stay off");
            *loaded = EditorGameSettings{};
        }
    }
    return *loaded;
}

void EditorGameSettings::Reset() {
    loaded.reset();
    loadedFrom.clear();
}

bool EditorGameSettings::debugControllersSettings() const {
    return Application::IsDevelopmentBuild() && _debugControllersSettings;
}

}  // namespace game
