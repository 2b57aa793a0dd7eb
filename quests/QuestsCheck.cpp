/*
 * Tests the loaded fish, bait and zone data for what the first quests need and fails the
 * application at start when something is lacking. Problems collects every shortage it meets, but
 * returns at once without item data, which the fish and bait checks read. Start logs all the lines
 * and passes the first to Application::Fail.
 */
#include "quests/QuestsCheck.h"

#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/islands/ZoneBaitsFacade.h"

namespace game {

std::vector<std::string> QuestsCheck::Problems() const {
    std::vector<std::string> problems;
    ItemDbModel* items = ItemDbModel::Find();
    if (!items) return {"QuestsCheck: no item data to check the first quests against"};
    auto& fish = items->GetFishDataBase();
    auto& baits = items->GetBaitDataBase();
    if (!fish.GetDataById(FishID::Fish1)) problems.push_back(fish.File() + ": no fish Fish1 for the first catch quest");
    if (!baits.GetDataById(BaitID::worms_1))
        problems.push_back(baits.File() + ": no bait worms_1 for the first bait quest");
    // An empty bait list is what counts as a bare hook. One matching fish gives 1, below 2, and is
    // reported.
    int bareHook = 0;
    for (const auto& data : fish.Datas())
        if (data->fishGroupID() == FishGroupID::DefaultFish && data->fishBaitData().locationID == LocationID::PirateCamp &&
            data->fishBaitData().baits.empty())
            ++bareHook;
    if (bareHook < 2)
        problems.push_back(Format("{0}: {1} default fish of PirateCamp bite on a bare hook; the first catch quests need 2",
                                  fish.File(), bareHook));
    const auto* facade = SceneManager::FindObjectOfType<ZonesBaitsFacade>();
    const ZoneID camp[] = {ZoneID::PirateCamp};
    // Without a facade in the scene the count is 0, so that is reported as well.
    const std::size_t campBaits = facade ? facade->GetBaitsByZone(camp).size() : 0;
    if (campBaits < 2)
        problems.push_back(Format("islands: {0} baits can be had in PirateCamp; the first bait quests need 2", campBaits));
    return problems;
}

void QuestsCheck::Start() {
    const auto problems = Problems();
    if (problems.empty()) return;
    for (const std::string& line : problems) Log::Error(line);
    Application::Fail(problems.front());
}

}  // namespace game

REGISTER_COMPONENT(game::QuestsCheck)
