#pragma once
// The HUD's warning line: the last warning asked for, announced to whoever shows it.
#include <string>

#include "core/Game.h"

namespace game {

class WarningModel : public Behaviour {
public:
    const std::string& Message() const { return _message; }
    void ShowWarning(std::string text) {
        _message = std::move(text);
        OnShowWarning.Invoke(_message);
    }
    Event<const std::string&> OnShowWarning;

private:
    std::string _message;
};

}  // namespace game
