// The benchmarks' entry point. Scenes loaded here save their records like the game does, so
// every run gets a save folder of its own: a benchmark never reads what an earlier run (or the
// player) left behind, such as fish already caught from a zone, and never writes into the
// player's saves.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "fishing-benchmarks-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
