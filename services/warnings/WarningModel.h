#pragma once
// A short warning from any part of the game, already localized. The warning view shows it,
// replacing a shown one at once.
#include <string>

#include "core/Game.h"

namespace game {

class WarningModel : public Behaviour {
public:
    void ShowWarning(std::string text) {
        _text = std::move(text);
        OnShowWarning.Invoke(_text);
    }
    const std::string& Text() const { return _text; }

    Event<const std::string&> OnShowWarning;

private:
    std::string _text;
};

}  // namespace game
