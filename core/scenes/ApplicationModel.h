#pragma once
// The developer panel's full restart: every save file is deleted and the scene that holds
// this component is loaded again alone.
#include "core/storage/StorageModel.h"

namespace game {

class ApplicationModel : public Behaviour {
public:
    // The registry's storage model, looked up at each read.
    StorageModel* GetStorageModel() const;
    void FullRestart();
};

}  // namespace game
