#pragma once
// The storage of a scene that is being replaced after a restart: it reads nothing and writes
// nothing, so a dying scene's last changes (a disable step, a quit save) cannot bring files
// back into the emptied data folder.
#include "core/storage/IStorage.h"

namespace game {

class ClosedStorage final : public IStorage {
public:
    bool IsHasSave(const DataBase&) override { return false; }
    void Save(const DataBase&) override {}
    void Load(DataBase&) override {}
    void Clear(const DataBase&) override {}
    void ClearAll() override {}
};

}  // namespace game
