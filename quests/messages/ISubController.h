#pragma once
// A controller that a view controller hosts for as long as its view is shown.
#include "core/injection/Inject.h"

namespace game {

class ISubController : public virtual Injectable {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace game
