// What saving costs the frame loop. The frame loop only turns changed records into bytes and
// queues them; the writer thread does the disk work (temporary file, flush, rename, folder
// flush). Targets: an autosave of 50 changed records at most 1 ms on the frame loop, shown
// beside the writer's disk time for the same 50 records; an Instantly write at most 50 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <chrono>
#include <memory>
#include <random>
#include <unistd.h>

#include "core/storage/StorageFiles.h"
#include "core/storage/StorageModel.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"

using namespace game;

namespace {

struct BenchRecord : DataBase {
    explicit BenchRecord(std::string uuid) : DataBase(std::move(uuid)) {}
    int _count = 0;
    float _weight = 1.5f;
    std::string _name = "a fish record";
    std::vector<int> _items{1, 2, 3, 4, 5, 6, 7, 8};
    RECORD_FIELDS(BenchRecord, _count, _weight, _name, _items)
};

std::filesystem::path BenchFolder() {
    auto path = std::filesystem::temp_directory_path() / ("fishing-game-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
}

struct BenchStorage {
    std::filesystem::path folder = BenchFolder();
    std::unique_ptr<Engine> engine;
    StorageModel* storage = nullptr;
    std::vector<std::unique_ptr<BenchRecord>> records;
    explicit BenchStorage(int count) {
        EngineOptions options;
        options.persistentDataPath = folder;
        options.dataRoot = FG_DATA_DIR;
        engine = std::make_unique<Engine>(options);
        SceneManager::RegisterScene("Bench", Json{{"objects", Json::array()}});
        SceneManager::LoadScene("Bench");
        storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
        for (int i = 0; i < count; ++i) {
            records.push_back(std::make_unique<BenchRecord>("record-" + std::to_string(i)));
            storage->TryProcessing(*records.back());
        }
    }
    ~BenchStorage() {
        engine->Shutdown();
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    void ChangeAll(int round) {
        for (auto& record : records) {
            record->_count = round;
            record->ChangeData();
        }
    }
};

struct InstantRecord : BenchRecord {
    using BenchRecord::BenchRecord;
    SaveTime TimeSave() const override { return SaveTime::Instantly; }
};

// The frame loop's part of an autosave: snapshot and queue 50 records.
void AutosaveFiftyRecordsOnTheFrameLoop(benchmark::State& state) {
    BenchStorage bench(50);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.ChangeAll(++round);
        state.ResumeTiming();
        bench.storage->SaveChanged();
        state.PauseTiming();
        bench.storage->WaitUntilWritten(std::chrono::seconds(30));
        state.ResumeTiming();
    }
    state.counters["records"] = 50;
}

// The floor beside it: the same autosave until the writer has all 50 files on disk.
void AutosaveFiftyRecordsUntilOnDisk(benchmark::State& state) {
    BenchStorage bench(50);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.ChangeAll(++round);
        state.ResumeTiming();
        bench.storage->SaveChanged();
        bench.storage->WaitUntilWritten(std::chrono::seconds(30));
    }
    state.counters["records"] = 50;
}

// One change of an Instantly record (coins, pearls, tutorial) on the frame loop.
void InstantlyWriteOnTheFrameLoop(benchmark::State& state) {
    BenchStorage bench(0);
    InstantRecord coins("coins");
    bench.storage->TryProcessing(coins);
    int round = 0;
    for (auto _ : state) {
        coins._count = ++round;
        coins.ChangeData();
        state.PauseTiming();
        bench.storage->WaitUntilWritten(std::chrono::seconds(30));
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(AutosaveFiftyRecordsOnTheFrameLoop)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(AutosaveFiftyRecordsUntilOnDisk)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(InstantlyWriteOnTheFrameLoop)->Unit(benchmark::kMicrosecond)->Iterations(200);
