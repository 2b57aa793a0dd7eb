/*
 * Builds the shop scene that the store tests share, and reads back what the simulated purchase
 * service kept and logged. LoadStoreScene hands the service its script, adjusts a JSON scene and
 * loads it; the game then runs as the test steps its engine. The service is reached through
 * PurchaseService::Current(), so the script and the pending deliveries are shared by the helpers,
 * the models and the test. CompletedWithTheService and ServiceLog serve the checks after a
 * purchase.
 */
#pragma once
// The economy with the purchases, the purchase service's listener and the four pearl packs,
// over the simulated purchase service with a script of the test's own.
#include <fstream>
#include <string>
#include <vector>

#include "engine/purchasing/SimulatedPurchaseService.h"
#include "inventory/purchases/HardCurrencyPack.h"
#include "services/purchases/PurchasersStoreModel.h"
#include "services/purchases/PurchasesModel.h"
#include "tests/inventory/EconomyScene.h"

namespace store_test {

using namespace economy_test;
using Outcome = engine::PurchaseService::Outcome;

// Indexed by tier less one: PackRewards[1] is the 100 pearls of tier 02. The numbers repeat the
// _reward values of the scene below and must change with them.
constexpr int PackRewards[] = {30, 100, 250, 600};
// In the order of _productIDsProvider below, where the position decides the product.
constexpr const char* StoreIds[] = {"pack.one", "pack.two", "pack.three", "pack.four"};

// packsEnabled false: the packs are on the scene but switched off, so no purchaser listens.
inline void LoadStoreScene(engine::PurchaseService::Script script, const std::string& name = "StoreScene",
                           bool packsEnabled = true, const std::string& productType = "Consumable") {
    // Set before the scene loads, so the service already has the script when the models start
    // using it.
    engine::PurchaseService::Current().SetScript(std::move(script));
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" },
          { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Storage" } },
            { "field": "_purchasesModel", "object": { "ref": "/Services" } },
            { "field": "_purchasersStoreModel", "object": { "ref": "/Services" } } ] } ] },
        { "template": "EconomyModels" },
        { "name": "Services", "components": [ { "type": "PurchasesModel" },
          { "type": "PurchasersStoreModel", "_data": { "_uuid": "store-flag" },
            "_products": [ { "_productID": "hardCurrencyPackTier01", "_productType": "Consumable" },
                           { "_productID": "hardCurrencyPackTier02", "_productType": "Consumable" },
                           { "_productID": "hardCurrencyPackTier03", "_productType": "Consumable" },
                           { "_productID": "hardCurrencyPackTier04", "_productType": "Consumable" } ],
            "_productIDsProvider": [ "pack.one", "pack.two", "pack.three", "pack.four" ] } ],
          "children": [ { "name": "Packs", "components": [
            { "type": "HardCurrencyPack", "_productID": "hardCurrencyPackTier01", "_reward": 30 },
            { "type": "HardCurrencyPack", "_productID": "hardCurrencyPackTier02", "_reward": 100 },
            { "type": "HardCurrencyPack", "_productID": "hardCurrencyPackTier03", "_reward": 250 },
            { "type": "HardCurrencyPack", "_productID": "hardCurrencyPackTier04", "_reward": 600 } ] } ] } ] })");
    // Reached by position: the third object is Services, its second component the store model, its
    // second product tier 02. Reordering the JSON above would patch something else.
    scene["objects"][2]["components"][1]["_products"][1]["_productType"] = productType;
    if (!packsEnabled) scene["objects"][2]["children"][0]["active"] = false;
    SceneManager::RegisterScene(name, std::move(scene));
    SceneManager::LoadScene(name);
}

// Once the saves are on disk, the next frame completes the credited deliveries with the service.
inline bool CompletedWithTheService(TestEngine& engine) {
    // The order matters: a frame stepped before the saves are done could find nothing to complete
    // yet.
    engine.WaitForSaves();
    engine.Step(1);
    // Also true when nothing was ever pending, so a test must check the credit as well.
    return engine::PurchaseService::Current().PendingDeliveries().empty();
}

// A log that does not exist yet gives an empty list, not an error.
inline std::vector<std::string> ServiceLog(const TestEngine& engine) {
    std::vector<std::string> lines;
    std::ifstream in(engine.DataDir() / engine::PurchaseService::LogFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace store_test
