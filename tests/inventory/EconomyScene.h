#pragma once
#include <fstream>

// A main scene of the economy alone: the storage and the Economy template the game's
// scene places, loaded at once in the test's engine.
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/SceneManager.h"
#include "inventory/baits/BaitsStatisticModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/BoostersModel.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/models/InventoryToolsModel.h"
#include "inventory/models/LootBoxInventoryModel.h"
#include "inventory/tools/MineToolsModel.h"
#include "services/localization/LocalizationModel.h"
#include "tests/support/TestEngine.h"

namespace economy_test {

using namespace game;

inline void LoadEconomyScene(const std::string& name = "EconomyScene") {
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" },
          { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Storage" } } ] } ] },
        { "template": "EconomyModels" } ] })");
    SceneManager::RegisterScene(name, std::move(scene));
    SceneManager::LoadScene(name);
}

// The record's file as it is on disk once the queued saves are written (null without a file).
inline Json SavedRecord(const TestEngine& engine, const std::string& uuid) {
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / uuid);
    if (!in) return Json();
    return Json::parse(in, nullptr, false);
}

template <class T>
T& Model() {
    T* model = SceneManager::FindObjectOfType<T>();
    if (!model) throw std::runtime_error("no model on the scene");
    return *model;
}

}  // namespace economy_test
