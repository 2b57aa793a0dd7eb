#pragma once
// A data folder of the test's own: the shipped item tables copied, one of them changed.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/serialization/Json.h"

namespace item_data_test {

inline engine::Json ShippedTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(FG_DATA_DIR) / "items" / (name + ".json"));
    return engine::Json::parse(in);
}

// A temporary data root holding data/items (with the texts and sprite sheets) with `name` replaced by `table`.
class DataRoot {
public:
    DataRoot() {
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() /
                ("fg-items-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        std::filesystem::copy(std::filesystem::path(FG_DATA_DIR) / "items", _root / "items");
        std::filesystem::copy(std::filesystem::path(FG_DATA_DIR) / "localization", _root / "localization");
        std::filesystem::copy(std::filesystem::path(FG_DATA_DIR) / "sprites", _root / "sprites");
    }
    ~DataRoot() { std::filesystem::remove_all(_root); }
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;

    void Write(const std::string& relative, const std::string& text) const { std::ofstream(_root / relative) << text; }
    void Write(const std::string& relative, const engine::Json& json) const { Write(relative, json.dump(2)); }
    const std::filesystem::path& Path() const { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace item_data_test
