#pragma once
// How models hand their saved records to the scene's
// storage: track the record and overwrite it from its save file when there is one.
#include "core/storage/DataBase.h"

namespace game {

// True when a save was loaded over the record.
bool TryProcessingRecord(DataBase& record);

}  // namespace game
