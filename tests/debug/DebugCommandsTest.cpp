// The developer's commands, each run on the shipped core's models.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "debug/commands/FishHolder.h"
#include "debug/commands/SetBaitCommand.h"
#include "debug/commands/SetPredefinedFishCommand.h"
#include "debug/commands/ShowDebugFishCommand.h"
#include "debug/commands/SkipTutorialCommand.h"
#include "debug/commands/UnlockAllLocationsCommand.h"
#include "debug/tools/GameObjectsUtil.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneLoader.h"
#include "core/storage/StorageFiles.h"
#include "tests/fishing/CastScene.h"
#include "tests/quests/QuestsScene.h"

using namespace quests_test;

namespace {

// Runs the debug commands as components on real scene objects and checks what they leave behind in
// the models, the log, the scene and the files on disk. Most tests build CommandsScene first,
// which starts an engine and loads a scene, then hang a command on its object with Add, set it up
// and call Do. The models are looked up through Model<>, so the fixture and the commands share one
// state. WriteCounter stands in for the storage folder where the number or grouping of writes
// matters, and RodScene adds the objects that the fish display needs.
struct CommandsScene {
    TestEngine engine;
    GameObject* commands = nullptr;
    CommandsScene() {
        LoadQuestsScene(engine, "DebugCommandsScene");
        commands = GameObject::Create("Commands");
    }
    // Dereferences what AddComponent returns without a null check. A new component is added on
    // each call, so a test that repeats a command keeps the reference and calls Do again.
    template <class T>
    T& Add() {
        return *commands->AddComponent<T>();
    }
};

// Lets a test choose where the tutorial ends: a count of 8 gives steps 0 to 7, so 8 is the first
// step past the last.
void SetTutorialSteps(int count) {
    std::vector<std::shared_ptr<TutorialModificator>> steps;
    for (int i = 0; i < count; ++i) steps.push_back(std::make_shared<TutorialModificator>());
    Model<TutorialModel>().SetTutorialModificators(steps);
}

// Takes a snapshot by value, one entry per cell. An empty cell stays in the list as an empty ID
// with count 0, so that an index here is also the cell's number.
std::vector<std::pair<std::string, int>> Baits() {
    std::vector<std::pair<std::string, int>> cells;
    for (const auto& cell : Model<InventoryBitesModel>().ItemsContainer().Cells())
        cells.emplace_back(cell->HasItem() ? cell->Item()->ID() : "", cell->HasItem() ? cell->Item()->Count() : 0);
    return cells;
}

// Counts the writes of each record, by whatever path they go to the disk.
class WriteCounter : public StorageFolder {
public:
    using StorageFolder::StorageFolder;
    // The count goes up before the base class writes, so it tells how many writes were asked for.
    void Save(const DataBase& record) override {
        ++_writes[record.UUID()];
        StorageFolder::Save(record);
    }
    // Counts per record and not per call: a batch of three different records adds one to each of
    // the three.
    void SaveMany(std::span<const DataBase* const> records, const FailedWrite& failed) override {
        for (const DataBase* record : records) ++_writes[record->UUID()];
        StorageFolder::SaveMany(records, failed);
    }
    void SaveTogether(std::span<const DataBase* const> records) override {
        // Cleared first, so the set describes the newest group alone; a test must read it before
        // another group is written.
        lastTogether.clear();
        for (const DataBase* record : records) {
            ++_writes[record->UUID()];
            lastTogether.insert(record->UUID());
        }
        StorageFolder::SaveTogether(records);
    }
    std::set<std::string> lastTogether;  // the records of the last group written
    // Uses find because operator[] would insert an entry and cannot be called on a const map. A
    // record that was never written gives 0.
    int WritesOf(const std::string& uuid) const {
        const auto found = _writes.find(uuid);
        return found == _writes.end() ? 0 : found->second;
    }

private:
    std::map<std::string, int> _writes;
};

}  // namespace

TEST(DebugCommands, EachCommandDoesWhatItSaysToItsModel) {
    // The check takes no scene because it reads through Model<>, which works while the scene of
    // its case is still alive.
    struct Case {
        const char* name;
        std::function<void(CommandsScene&)> before;
        std::function<void(CommandsScene&)> run;
        std::function<void()> check;
    } const cases[] = {
        {"SetBaitCommand empties the baits, adds one of its own and selects cell 0",
         [](CommandsScene&) {
             AddBaits(BaitID::worms_1, 3);
             AddBaits(BaitID::bugs_2, 2);
             // Cell 1 is selected so that ending on cell 0 shows that the command moved the
             // selection.
             Model<InventoryBitesModel>().SetSelectedCellID(1);
         },
         [](CommandsScene& s) {
             auto& command = s.Add<SetBaitCommand>();
             command.SetBait(BaitID::product_3);
             command.Do();
         },
         [] {
             const auto cells = Baits();
             // Guards the access to cells[0]. A failed ASSERT leaves only this lambda, and the
             // loop then goes on to the next case.
             ASSERT_GE(cells.size(), 2u);
             EXPECT_EQ(cells[0], (std::pair<std::string, int>{Model<ItemDbModel>().GetBaitData(BaitID::product_3)->ID(), 1}));
             // Empty cells read as 0 in the snapshot, so a worm or bug stack left behind would
             // show here with its cell number.
             for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i].second, 0) << "cell " << i;
             EXPECT_EQ(Model<InventoryBitesModel>().SelectedCellID(), 0);
         }},
        {"SetPredefinedFishCommand makes its fish the next one",
         [](CommandsScene&) {},
         [](CommandsScene& s) {
             auto& command = s.Add<SetPredefinedFishCommand>();
             command.SetFishID(FishID::Fish7);
             command.Do();
         },
         [] {
             // Must hold before the next line, which dereferences the predefined fish.
             ASSERT_TRUE(Model<GivingFishModel>().HasPredefinedFish());
             EXPECT_EQ(Model<GivingFishModel>().PredefinedFish()->fishID(), FishID::Fish7);
         }},
        {"SkipTutorialCommand completes the tutorial and puts its step past the last",
         [](CommandsScene&) {
             SetTutorialSteps(8);
             Model<TutorialModel>().ActivateTutorial();
             // Starts in the middle, at step 2 of 8, so the command has steps left to skip.
             Model<TutorialModel>().SetStep(2);
         },
         [](CommandsScene& s) { s.Add<SkipTutorialCommand>().Do(); },
         [] {
             const auto& tutorial = Model<TutorialModel>();
             EXPECT_TRUE(tutorial.IsComplete());
             EXPECT_FALSE(tutorial.IsActive());
             EXPECT_EQ(tutorial.Step(), 8);
         }},
        {"UnlockAllLocationsCommand opens every zone",
         [](CommandsScene&) { Model<ZonesModel>().UnlockZone(ZoneID::Rocks); },
         [](CommandsScene& s) { s.Add<UnlockAllLocationsCommand>().Do(); },
         [] {
             // Rocks is stored as 3 and was unlocked beforehand. It keeps its place at the front
             // while the command appends 1, 2, 4 and 5, and no second 3 appears.
             for (ZoneID zone : EnumsHelper::GetValues<ZoneID>())
                 EXPECT_TRUE(Model<ZonesModel>().IsZoneUnlocked(zone)) << EnumName(zone);
             EXPECT_TRUE(Model<ZonesModel>().AllZonesUnlocked());
             // The start zone is stored too, after Rocks that was there already.
             EXPECT_EQ(Model<ZonesModel>().GetData().unlockedZones, (std::vector<std::int32_t>{3, 1, 2, 4, 5}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that baits, zones or tutorial steps set by one case are not
        // the starting point of the next.
        CommandsScene scene;
        c.before(scene);
        c.run(scene);
        c.check();
    }
}

TEST(DebugCommands, UnlockingAllZonesTwiceAddsNothingTheSecondTimeButAnnouncesEveryZoneAgain) {
    CommandsScene scene;
    std::vector<ZoneID> announced;
    Subscriptions subscriptions;
    subscriptions.Add(Model<ZonesModel>().OnZoneUnlocked, [&](const ZoneData& zone) { announced.push_back(zone.zoneID); });
    auto& command = scene.Add<UnlockAllLocationsCommand>();
    // The comparison covers order as well as content: a zone announced twice or out of turn fails
    // it.
    const std::vector<ZoneID> everyZone{ZoneID::PirateCamp, ZoneID::SandyBeach, ZoneID::Rocks, ZoneID::Lake, ZoneID::Boat};
    command.Do();
    EXPECT_EQ(announced, everyZone);
    // Plain auto makes a copy here. With a reference, the last check would compare the list with
    // itself and pass whatever the second run added.
    const auto stored = Model<ZonesModel>().GetData().unlockedZones;
    EXPECT_EQ(stored, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    // Emptied so that the second run is judged alone; otherwise the list would hold ten entries.
    announced.clear();
    command.Do();
    EXPECT_EQ(announced, everyZone);
    EXPECT_EQ(Model<ZonesModel>().GetData().unlockedZones, stored);
}

TEST(DebugCommands, TheUnlockedZonesAreOnDiskAtOnceInOneWriteSoAKillAfterwardsKeepsThemAll) {
    // The process ID keeps test processes that run at the same time in separate folders. The
    // folder is also removed before use, since an earlier process with the same ID may have left
    // one.
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / ("debug-unlock-" + std::to_string(::getpid()));
    std::filesystem::remove_all(copy);
    std::string zonesUuid;
    {
        CommandsScene scene;
        auto& storage = Model<StorageModel>();
        storage.WaitUntilWritten();  // the start's own saves, before the storage is swapped
        auto counting = std::make_unique<WriteCounter>(scene.engine.DataDir());
        // Taken before the move, after which the unique_ptr is null. The storage owns the counter
        // from then on, so this pointer is good only as long as the storage keeps it.
        auto* writes = counting.get();
        storage.SetStorage(std::move(counting));
        // Kept outside the block's storage calls as a plain string, the key under which the
        // counter files the zones record.
        zonesUuid = Model<ZonesModel>().GetData().UUID();
        scene.Add<UnlockAllLocationsCommand>().Do();
        EXPECT_EQ(writes->WritesOf(zonesUuid), 1) << "the five unlocks are one save";
        const auto queued = storage.Changed();
        // The queue holds pointers to records, so the zones are searched for by address. Finding
        // none means that the save did not merely mark the record as changed.
        EXPECT_EQ(std::count(queued.begin(), queued.end(), &Model<ZonesModel>().GetData()), 0) << "the zones wait for no autosave";
        // Lets writes under way reach the disk before the copy. The copy is made inside the block,
        // while the first engine still runs, so nothing saved at its shutdown can help the test
        // pass.
        scene.engine.WaitForSaves();
        // What a kill at this moment leaves on disk.
        std::filesystem::copy(scene.engine.DataDir(), copy, std::filesystem::copy_options::recursive);
    }
    {
        TestEngine::Options options;
        // The second engine starts on the copied folder, so the unlocked zones can come only from
        // the files.
        options.persistentDataPath = copy;
        TestEngine engine(options);
        LoadQuestsScene(engine, "DebugCommandsAfterTheKill");
        for (ZoneID zone : EnumsHelper::GetValues<ZoneID>())
            EXPECT_TRUE(Model<ZonesModel>().IsZoneUnlocked(zone)) << EnumName(zone);
    }
    std::filesystem::remove_all(copy);
}

TEST(DebugCommands, APredefinedFishIsClearedByTheNextFishGivenAndByEveryLaterOneWhileEnabled) {
    CommandsScene scene;
    LogCapture log;
    auto& giving = Model<GivingFishModel>();
    auto& command = scene.Add<SetPredefinedFishCommand>();
    command.SetFishID(FishID::Fish7);
    command.Do();
    command.Do();  // held once: one clearing per fish given
    EXPECT_TRUE(log.Contains("Set Predefined Fish Fish7"));
    ASSERT_TRUE(giving.HasPredefinedFish());
    // Counts over the whole capture, so the expected totals run 1, 2 and then 2 again. The
    // comparison yields a bool that adds 0 or 1, and the searched text must match the logged
    // spelling letter for letter.
    const auto removals = [&] {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.message.find("Remove Predefinded Fish") != std::string::npos;
        return count;
    };

    giving.GiveFish();
    EXPECT_FALSE(giving.HasPredefinedFish());
    EXPECT_EQ(removals(), 1);

    // Set by someone else, it is cleared by the next fish too.
    giving.SetPredefinedFish(Model<ItemDbModel>().GetFishData(FishID::Fish2));
    giving.GiveFish();
    EXPECT_FALSE(giving.HasPredefinedFish());
    EXPECT_EQ(removals(), 2);

    // Disabled, the command lets go.
    command.SetEnabled(false);
    // Set after the command was disabled: the fish survives GiveFish and the count stays at 2,
    // which shows that the clearing came from the command and not from the model.
    giving.SetPredefinedFish(Model<ItemDbModel>().GetFishData(FishID::Fish2));
    giving.GiveFish();
    EXPECT_TRUE(giving.HasPredefinedFish());
    EXPECT_EQ(removals(), 2);
}

namespace {

// The rod (an animated object of the rod's name) holding an inactive fish holder.
struct RodScene : CommandsScene {
    GameObject* rod = nullptr;
    GameObject* holder = nullptr;
    // Without the rod there is still an animated object, with the holder under it if asked for;
    // only its name differs. That leaves the name as the one reason for the lookup to fail.
    RodScene(bool withRod, bool withHolder) {
        rod = GameObject::Create(withRod ? ShowDebugFishCommand::fishingRodName : "some_other_mesh");
        rod->AddComponent<Animator>()->SetController("FPRod");
        if (withHolder) {
            holder = GameObject::Create("Holder", &rod->GetTransform());
            holder->AddComponent<FishHolder>();
            // Switched off last, so that a test can tell whether the command switched it on.
            holder->SetActive(false);
        }
    }
};

}  // namespace

TEST(DebugCommands, ShowingADebugFishTwiceLeavesOneFishUnderTheSwitchedOnHolder) {
    RodScene scene(true, true);
    auto& command = scene.Add<ShowDebugFishCommand>();
    command.SetFishID(FishID::Fish3);
    ASSERT_TRUE(command.Do());
    // The animator state and the children are read after a frame has run, here and after the
    // second fish.
    scene.engine.Step(1);
    EXPECT_TRUE(scene.holder->ActiveSelf());
    EXPECT_TRUE(scene.rod->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Get_Fish"));
    ASSERT_EQ(scene.holder->Children().size(), 1u);
    EXPECT_EQ(scene.holder->Children()[0].get(), command.FishInstance());

    command.SetFishID(FishID::Fish4);
    ASSERT_TRUE(command.Do());
    scene.engine.Step(1);
    ASSERT_EQ(scene.holder->Children().size(), 1u) << "the first fish is gone";
    // Together with the count of one, this shows that the child left is the new fish and not the
    // old one.
    EXPECT_EQ(scene.holder->Children()[0].get(), command.FishInstance());
}

TEST(DebugCommands, ShowingADebugFishWithoutTheRodOrAHolderShowsNothing) {
    struct Case {
        const char* name;
        bool withRod;
        bool withHolder;
        const char* error;
    } const cases[] = {
        {"no rod", false, true, "no animated object named tool_fishing_rod_mesh"},
        {"no holder", true, false, "no FishHolder in the scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RodScene scene(c.withRod, c.withHolder);
        // Names the error that this case has to log, so it must be in place before Do.
        ExpectErrors expected{c.error};
        auto& command = scene.Add<ShowDebugFishCommand>();
        EXPECT_FALSE(command.Do());
        scene.engine.Step(1);
        EXPECT_EQ(command.FishInstance(), nullptr);
        // The holder is null in the "no holder" case. In the "no rod" case it exists and must stay
        // switched off and empty, so a failed command leaves the scene as it was.
        if (scene.holder) {
            EXPECT_FALSE(scene.holder->ActiveSelf());
            EXPECT_TRUE(scene.holder->Children().empty());
        }
    }
}

TEST(DebugCommands, TheRodTemplatesFishHolderCarriesTheMarker) {
    CommandsScene scene;
    GameObject* rod = Instantiate("player/FP_Rod");
    ASSERT_NE(rod, nullptr);
    const auto holders = GameObjectsUtil::GetObjectsByFilter(rod, {"FishHolder"});
    // The paths serve only as the failure message, to show what the template holds when the count
    // is not one.
    std::string names;
    for (GameObject* object : GameObjectsUtil::GetAllChilds(rod)) names += object->Path() + " ";
    ASSERT_EQ(holders.size(), 1u) << names;
    GameObject* holder = holders[0];
    // Checks the component apart from the name: an object found through the filter could still
    // lack the FishHolder component.
    EXPECT_NE(holder->GetComponent<FishHolder>(), nullptr);
}

TEST(DebugCommands, WithTheRodInHandTheDebugFishHangsFromTheRodsHolder) {
    TestEngine engine;
    fishing_test::CastScene scene(engine);
    scene.HoldRod();
    engine.Step(30);
    auto& command = *GameObject::Create("Commands")->AddComponent<ShowDebugFishCommand>();
    command.SetFishID(FishID::Fish5);
    ASSERT_TRUE(command.Do());
    engine.Step(1);
    ASSERT_NE(command.FishInstance(), nullptr);
    const GameObject* holder = command.FishInstance()->Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<FishHolder>(), nullptr);
    // Asks for the whole chain: an active holder under an inactive parent would still be hidden.
    EXPECT_TRUE(holder->ActiveInHierarchy());
    EXPECT_NE(holder->Path().find("tool_fishing_rod_mesh"), std::string::npos) << holder->Path();
}

TEST(DebugCommands, SettingTheBaitSavesTheBaitsAndTheSelectedCellTogether) {
    CommandsScene scene;
    AddBaits(BaitID::worms_1, 3);
    auto& storage = Model<StorageModel>();
    // Writes out what adding the worms changed and waits for it, so that the counter put in below
    // starts with those saves done.
    storage.SaveChanged();
    storage.WaitUntilWritten();
    auto counting = std::make_unique<WriteCounter>(scene.engine.DataDir());
    auto* writes = counting.get();
    storage.SetStorage(std::move(counting));
    auto& baits = Model<InventoryBitesModel>();
    auto& command = scene.Add<SetBaitCommand>();
    command.SetBait(BaitID::bugs_1);
    command.Do();
    // With them whatever else counts the bait gained.
    EXPECT_TRUE(writes->lastTogether.contains(baits.GetData().UUID()));
    EXPECT_TRUE(writes->lastTogether.contains(baits.GetExtraSaveData().UUID()));
    const auto queued = storage.Changed();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), &baits.GetData()), 0) << "the baits wait for no autosave";
}
