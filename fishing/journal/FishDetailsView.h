#pragma once
// The journal's details of one fish: its name, picture, location, how many were caught and
// the new-fish label. It only shows what its controller writes.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class FishDetailsView : public Behaviour {
public:
    void SetFishNameField(std::string text);
    void SetLocationField(std::string text);
    void SetFishCatchCountField(std::string text);
    void SetFishIcon(const std::string& sprite);
    void SetFishIconColor(const Color& color);
    void ActivateNewFishLabel(bool active);

    Text* FishNameField() const { return fishNameField.Get(); }
    Text* LocationField() const { return locationField.Get(); }
    Text* FishCatchCountField() const { return fishCatchCountField.Get(); }
    Image* FishIcon() const { return fishIcon.Get(); }
    GameObject* NewFishLabel() const { return newFishLabel.Get(); }

    FIELDS(FishDetailsView, fishNameField, locationField, fishCatchCountField, fishIcon, newFishLabel)

private:
    Handle<Text> fishNameField;
    Handle<Text> locationField;
    Handle<Text> fishCatchCountField;
    Handle<Image> fishIcon;
    Handle<GameObject> newFishLabel;
};

}  // namespace game
