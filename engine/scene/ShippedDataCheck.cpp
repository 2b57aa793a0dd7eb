/*
 * Test-loads the shipped data through the same loaders that play uses and turns each exception
 * into a line of text. Run lists each data folder by name, loads the entries one by one, and
 * follows the animators named in templates and scenes. Objects are built detached, never woken,
 * and destroyed after their check. It needs a current engine, since the build list is taken from
 * its scene state.
 */
#include "engine/scene/ShippedDataCheck.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Assets.h"
#include "engine/render/MeshData.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneManagerState.h"
#include "engine/serialization/DataError.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// The names of the JSON files under a folder of the data, relative to it and without ".json",
// in a fixed order.
std::vector<std::string> NamesUnder(const std::string& folder) {
    std::vector<std::string> names;
    const std::filesystem::path root = Assets::Root() / folder;
    std::error_code error;
    // A folder that does not exist counts as empty, not as a fault.
    if (!std::filesystem::is_directory(root, error)) return names;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), root, error);
        // "ui/menu.json" becomes "ui/menu". The generic form uses forward slashes on every
        // platform, as the names the loaders take do.
        names.push_back(relative.replace_extension().generic_string());
    }
    // An error while walking ends the loop early; throwing here keeps a partial list from passing
    // as complete.
    if (error) throw DataError(root.string(), "", "cannot list the folder: " + error.message());
    // Directory order is unspecified, so sorting keeps the report in the same order between runs.
    std::sort(names.begin(), names.end());
    return names;
}

// Every animator graph an object tree names loads.
void CheckAnimators(const GameObject& object, const std::string& file) {
    // Visits the object before its children and stops at the first failure, so a file gives at
    // most one animator line.
    for (const auto& component : object.Components()) {
        const auto* animator = dynamic_cast<const Animator*>(component.get());
        // An animator without a controller name is allowed and skipped.
        if (!animator || animator->ControllerName().empty()) continue;
        try {
            AnimatorLibrary::Current().Load(animator->ControllerName());
        } catch (const std::exception& error) {
            // The loader's error is wrapped because it would not say which object in which file
            // asked for the graph.
            throw DataError(file, "", "the animator of " + object.Path() + ": " + error.what());
        }
    }
    for (const auto& child : object.Children()) CheckAnimators(*child, file);
}

}  // namespace

std::vector<std::string> ShippedDataCheck::Run() {
    std::vector<std::string> problems;
    // Each file is read on its own, so one run names every broken file; the lines are those
    // a load in play would have given.
    const auto check = [&](const std::string& what, const auto& read) {
        // Calls are nested: the inner one catches a single broken entry so the loop goes on, the
        // outer one catches a failure to list the folder at all.
        try {
            read();
        } catch (const std::exception& error) {
            problems.push_back(what + error.what());
        }
    };
    check("Cannot list the templates: ", [&] {
        for (const std::string& name : NamesUnder("templates"))
            check("Cannot load template " + name + ": ", [&] {
                const auto object = SceneLoader::BuildNamedTemplate(name);
                CheckAnimators(*object, Assets::PathOf("templates/" + name + ".json").string());
            });
    });
    check("Cannot list the animators: ", [&] {
        for (const std::string& name : NamesUnder("animators"))
            check("Animator controller " + name + " not loaded: ", [&] { AnimatorLibrary::Current().Load(name); });
    });
    check("Cannot list the sprite sheets: ", [&] {
        for (const std::string& name : NamesUnder("sprites"))
            check("Sprite sheet " + name + " not loaded: ", [&] { SpriteLibrary::Current().Load(name); });
    });
    // Every mesh, also one no template names yet: a script's output is checked whole.
    check("Cannot list the meshes: ", [&] {
        for (const std::string& name : NamesUnder("meshes"))
            check("Mesh " + name + " not loaded: ", [&] { MeshLibrary::Current().Load(name); });
    });
    check("Cannot read the scene list: ", [&] {
        // Called for its side effect of filling buildList; the index is ignored.
        SceneManager::BuildIndexOf("");  // reads the build list
        const auto& list = Engine::Current().GetScenes().buildList;
        if (!list) return;
        for (const std::string& scene : *list)
            check("Cannot load scene " + scene + ": ", [&] {
                const std::string relative = "scenes/" + scene + ".json";
                const std::string file = Assets::PathOf(relative).string();
                // Reads the file directly instead of using DocumentOf, so a scene registered under
                // the same name cannot hide a broken file.
                const auto roots = SceneLoader::BuildScene(Assets::LoadJson(relative), file);
                for (const auto& root : roots) CheckAnimators(*root, file);
            });
    });
    return problems;
}

}  // namespace engine
