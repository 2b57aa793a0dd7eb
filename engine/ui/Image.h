#pragma once
#include "engine/render/NamedEnum.h"
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left (radial 90: the corner 0 bottom-left, clockwise).
enum class FillOrigin { Origin0 = 0, Origin1 = 1, Origin2 = 2, Origin3 = 3 };

// A coloured rectangle or sprite. A filled image shows only the fraction
// FillAmount of itself, swept from its origin.
class Image : public Graphic {
public:
    // "Sheet/sprite" from data/sprites/<Sheet>.json, or empty for a plain rectangle.
    const std::string& SpriteName() const { return _sprite; }
    void SetSpriteName(std::string name) { _sprite = std::move(name); }
    // The sprite, or null when none is set or it is not found.
    const Sprite* GetSprite() const;
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOriginIndex() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // For a horizontal or vertical fill: the shown part of the local rectangle.
    Rect FilledRect() const;

    FIELDS_EXTEND(Image, Graphic, _sprite, _type, _fillMethod, _fillOrigin, _fillAmount, _fillClockwise, _preserveAspect)

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine

// In scene files these read by name ("Filled") or by number.
FG_NAMED_ENUM_JSON(engine::ImageType, "Simple", "Sliced", "Tiled", "Filled")
FG_NAMED_ENUM_JSON(engine::FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
