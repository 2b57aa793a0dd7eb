// Purchases by identifier: the purchaser beside the purchases model answers, the caller hears
// it first and the model's events after; the pearl-priced cell purchasers take the next cell's
// price; the rewarded cell purchasers offer a cell only with a video ready and the starting
// cells, and append it saved.
#include <gtest/gtest.h>

#include "inventory/purchases/PearlsPurhcaserBase.h"
#include "inventory/purchases/WatchRewardedCellPurchase.h"
#include "services/purchases/PurchasesModel.h"
#include "tests/inventory/EconomyScene.h"

using namespace economy_test;

namespace {

// The purchasers sit on the same object as the purchases model, which finds them there by
// identifier. The storage and the economy models come first in the scene, as the purchasers work
// on the inventories and the pearls.
void LoadPurchasesScene() {
    Json scene = Json::parse(R"({ "objects": [
        { "name": "Storage", "components": [ { "type": "StorageModel" },
          { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Storage" } } ] } ] },
        { "template": "EconomyModels" },
        { "name": "Services", "components": [ { "type": "PurchasesModel" }, { "type": "BaitInventorySlot" },
          { "type": "FishInventorySlot" }, { "type": "WatchRewardedBaitsCellPurchase" },
          { "type": "WatchRewardedFishCellPurchase" } ] } ] })");
    SceneManager::RegisterScene("PurchasesScene", std::move(scene));
    SceneManager::LoadScene("PurchasesScene");
}

}  // namespace

TEST(Purchases, InfoIsThePurchaserOfTheIdAsTheAskedInterfaceOrNone) {
    TestEngine engine;
    LoadPurchasesScene();
    auto& purchases = Model<PurchasesModel>();
    EXPECT_NE(purchases.GetInfo<IPurchaseHardCurrencyInfo>(PurchaseID::BaitInventorySlot), nullptr);
    // The purchaser exists but doesn't offer this interface, so the answer is null just as for an
    // unknown identifier. A caller has to check the result in both cases.
    EXPECT_EQ(purchases.GetInfo<IPurchaseHardCurrencyReward>(PurchaseID::BaitInventorySlot), nullptr);
    // Comparing addresses shows that the model hands out the purchaser living in the scene, not a
    // copy.
    EXPECT_EQ(purchases.GetInfo<IPurchaser>(PurchaseID::FishInventorySlot), &Model<FishInventorySlot>());
    EXPECT_EQ(purchases.GetInfo<ReadyPurchaserBase>(PurchaseID::WatchRewardedFishCellPurchase),
              &Model<WatchRewardedFishCellPurchase>());
    EXPECT_EQ(purchases.GetInfo<IPurchaser>(PurchaseID::HardCurrencyPackTier01), nullptr) << "no store yet";
    EXPECT_EQ(purchases.GetInfo<IPurchaser>(PurchaseID::None), nullptr);
    EXPECT_FALSE(purchases.IsCanPurchase(PurchaseID::HardCurrencyPackTier01));
}

TEST(Purchases, ACellForPearlsCostsTheNextCellsPriceAndPearlsExactlyEqualToItLeaveNone) {
    TestEngine engine;
    LoadPurchasesScene();
    auto& purchases = Model<PurchasesModel>();
    auto& pearls = Model<PearlsModel>();
    struct Case {
        PurchaseID id;
        int cost;
    };
    // Both prices are read before anything is bought. Each inventory has a price of its own, so
    // the two cases stay independent of each other.
    const Case cases[] = {{PurchaseID::BaitInventorySlot, Model<InventoryBitesModel>().GetOpenCellCost()},
                          {PurchaseID::FishInventorySlot, Model<InventoryModel>().GetOpenCellCost()}};
    for (const Case& c : cases) {
        ASSERT_GT(c.cost, 0) << EnumName(c.id);
        EXPECT_EQ(purchases.GetInfo<IPurchaseHardCurrencyInfo>(c.id)->HardCurrencyCost(), c.cost) << EnumName(c.id);
        pearls.SetPearls(c.cost);
        std::vector<std::string> heard;
        Subscriptions bag;
        bag.Add(purchases.OnPurchaseSuccessfully, [&](PurchaseID id) { heard.push_back("success " + std::string(EnumName(id))); });
        bag.Add(purchases.OnPurchaseUnsuccessfully, [&](PurchaseID id) { heard.push_back("failure " + std::string(EnumName(id))); });
        // The caller is answered while the purchase still counts as running, and the flag is down
        // again once Purchase returns. Code in this callback therefore sees IsPurchasing as true.
        purchases.Purchase(c.id, [&](PurchaseResult result) {
            heard.push_back("caller " + std::string(EnumName(result)));
            EXPECT_TRUE(purchases.IsPurchasing());
        });
        EXPECT_EQ(pearls.Pearls(), 0) << EnumName(c.id);
        // The whole list is compared, so this checks the order, and also that the failure event
        // stayed silent.
        EXPECT_EQ(heard, (std::vector<std::string>{"caller Successfully", "success " + std::string(EnumName(c.id))}));
        EXPECT_FALSE(purchases.IsPurchasing());

        // One pearl short: refused, nothing taken.
        pearls.SetPearls(c.cost - 1);
        heard.clear();
        // c.cost was read before the first purchase, so this refusal holds as long as the price
        // has not fallen since.
        EXPECT_FALSE(purchases.IsCanPurchase(c.id));
        purchases.Purchase(c.id, [&](PurchaseResult result) { heard.push_back("caller " + std::string(EnumName(result))); });
        EXPECT_EQ(pearls.Pearls(), c.cost - 1);
        EXPECT_EQ(heard, (std::vector<std::string>{"caller Failure", "failure " + std::string(EnumName(c.id))}));
    }
}

TEST(Purchases, ARewardedCellIsOfferedOnlyWithAVideoReadyAndTheStartingCellsAndItsCellIsSaved) {
    TestEngine engine;
    LoadPurchasesScene();
    engine.Step(1);
    auto& purchases = Model<PurchasesModel>();
    auto& fish = Model<InventoryModel>();
    auto& video = Model<WatchRewardedFishCellPurchase>();
    const int start = fish.GetOpenCellsConfig().startCellsCount;
    ASSERT_EQ(fish.ItemsContainer().CellsCount(), start);
    EXPECT_FALSE(purchases.IsCanPurchase(PurchaseID::WatchRewardedFishCellPurchase)) << "no video ready";
    std::vector<PurchaseResult> answers;
    // A refused purchase still answers its caller. The Failure is kept in answers and compared
    // later, together with the result of the accepted purchase.
    purchases.Purchase(PurchaseID::WatchRewardedFishCellPurchase, [&](PurchaseResult r) { answers.push_back(r); });
    EXPECT_EQ(fish.ItemsContainer().CellsCount(), start);

    int ready = 0;
    Subscriptions bag;
    bag.Add(video.OnReady, [&] { ++ready; });
    // Setting the flag twice raises OnReady once, because the event marks the change to ready and
    // not each call.
    video.SetVideoReady(true);
    video.SetVideoReady(true);
    EXPECT_EQ(ready, 1) << "OnReady when the video turns ready";
    EXPECT_TRUE(purchases.IsCanPurchase(PurchaseID::WatchRewardedFishCellPurchase));
    EXPECT_FALSE(purchases.IsCanPurchase(PurchaseID::WatchRewardedBaitsCellPurchase)) << "each inventory has its own video";
    purchases.Purchase(PurchaseID::WatchRewardedFishCellPurchase, [&](PurchaseResult r) { answers.push_back(r); });
    EXPECT_EQ(answers, (std::vector<PurchaseResult>{PurchaseResult::Failure, PurchaseResult::Successfully}));
    EXPECT_EQ(fish.ItemsContainer().CellsCount(), start + 1);

    // The video is made ready again so that the number of cells is the one condition left that can
    // refuse the offer. Without this line the refusal might come from the video already used up.
    video.SetVideoReady(true);
    EXPECT_FALSE(purchases.IsCanPurchase(PurchaseID::WatchRewardedFishCellPurchase))
        << "past the starting cells the video buys nothing";

    // The new cell was written with the purchase, not left for the autosave.
    const Json saved = SavedRecord(engine, fish.GetData().UUID());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["ItemsContainer"]["cells"].size(), static_cast<std::size_t>(start + 1));
}
