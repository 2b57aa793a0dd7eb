#pragma once
// The tools panel's screen state: the tool the player lacks for what they look at (kept),
// the offer of one more of it (an event only) and the "a tool was bought" click. Nothing
// is saved; the setters of the target raise nothing.
#include <optional>

#include "core/Game.h"
#include "world/ToolID.h"

namespace game {

class ToolsViewModel : public Behaviour {
public:
    const std::optional<ToolID>& TargetToolID() const { return _targetToolID; }
    bool HasTargetTool() const { return _targetToolID.has_value(); }
    void SetTargetTool(ToolID tool) { _targetToolID = tool; }
    void RemoveTargetTool() { _targetToolID.reset(); }
    void SetShowUlockTool(bool show) { OnShowUlockTool.Invoke(show); }
    void Click() { OnClick.Invoke(); }

    Event<bool> OnShowUlockTool;
    Event<> OnClick;

private:
    std::optional<ToolID> _targetToolID;
};

}  // namespace game
