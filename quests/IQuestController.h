#pragma once
// A quest's controller: turns one source of game events into the quest's progress while active.
#include "core/injection/Inject.h"

namespace game {

class IQuestController : public virtual Injectable {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace game
