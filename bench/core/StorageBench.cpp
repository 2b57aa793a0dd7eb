// The autosave's cost: 50 changed records written with the atomic write (temporary file,
// flush, rename, folder flush). It must fit in one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>

#include "core/storage/StorageFiles.h"
#include "core/storage/StorageModel.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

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

void SaveFiftyChangedRecords(benchmark::State& state) {
    const auto folder = BenchFolder();
    EngineOptions options;
    options.persistentDataPath = folder;
    options.dataRoot = FG_DATA_DIR;
    Engine engine(options);
    SceneManager::RegisterScene("Bench", Json{{"objects", Json::array()}});
    SceneManager::LoadScene("Bench");
    auto* storage = GameObject::Create("Storage")->AddComponent<StorageModel>();
    std::vector<std::unique_ptr<BenchRecord>> records;
    for (int i = 0; i < 50; ++i) {
        records.push_back(std::make_unique<BenchRecord>("record-" + std::to_string(i)));
        storage->TryProcessing(*records.back());
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (auto& record : records) {
            record->_count = round;
            record->ChangeData();
        }
        state.ResumeTiming();
        storage->SaveChanged();
    }
    state.counters["records"] = 50;
    engine.Shutdown();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(SaveFiftyChangedRecords)->Unit(benchmark::kMillisecond)->Iterations(40);
