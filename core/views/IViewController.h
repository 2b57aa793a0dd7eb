#pragma once
// The controller of one shown view, enabled by the views system with the view and, when the
// caller gave some, its data. IDataViewController marks the data objects callers hand to
// ViewsSystem::Show; a controller that takes data implements IViewControllerData.
#include <memory>

#include "core/views/IView.h"

namespace game {

class IDataViewController {
public:
    virtual ~IDataViewController() = default;
};

class IViewController {
public:
    virtual ~IViewController() = default;
    virtual void Enable(IView* view) = 0;
    virtual void Disable() = 0;
    // Whether Enable would take this view (its type is the controller's view type).
    virtual bool AcceptsView(const IView& /*view*/) const { return true; }
};

class IViewControllerData {
public:
    virtual ~IViewControllerData() = default;
    // Whether Set would take this data (its kind is the controller's data type).
    virtual bool Accepts(const IDataViewController& data) const = 0;
    // Stores the data; data of another kind throws std::bad_cast.
    virtual void Set(std::shared_ptr<IDataViewController> data) = 0;
};

}  // namespace game
