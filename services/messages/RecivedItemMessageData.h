#pragma once
// What the received-item banner shows: an icon, an upper text (drawn in capitals) and a
// bottom text, all given when it is built.
#include <string>

#include "core/views/IViewController.h"

namespace game {

class RecivedItemMessageData : public IDataViewController {
public:
    RecivedItemMessageData(std::string icon, std::string upperText, std::string bottomText)
        : _icon(std::move(icon)), _upperText(std::move(upperText)), _bottomText(std::move(bottomText)) {}

    const std::string& Icon() const { return _icon; }  // sprite name
    const std::string& UpperText() const { return _upperText; }
    const std::string& BottomText() const { return _bottomText; }

private:
    std::string _icon;
    std::string _upperText;
    std::string _bottomText;
};

}  // namespace game
