#pragma once
#include "engine/ui/CanvasChanges.h"
#include "engine/render/NamedEnum.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// How a root canvas scales with the screen: at the reference resolution one canvas
// unit is one pixel; on other screens the scale follows the width, the height or a
// blend of both (match 0 width, 1 height, in the logarithmic middle between).
class CanvasScaler : public Behaviour {
public:
    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { CanvasChanges::SetForAll(_uiScaleMode, mode); }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { CanvasChanges::SetForAll(_referenceResolution, resolution); }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { CanvasChanges::SetForAll(_matchWidthOrHeight, match); }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { CanvasChanges::SetForAll(_scaleFactor, factor); }

    // Canvas units per pixel for a screen of that size.
    float ComputeScale(const Vector2& screen) const;

    FIELDS(CanvasScaler, _uiScaleMode, _referenceResolution, _matchWidthOrHeight, _scaleFactor)

private:
    ScaleMode _uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1920, 1080};
    float _matchWidthOrHeight = 0.5f;
    float _scaleFactor = 1;  // the constant-pixel-size scale
};

}  // namespace engine

FG_NAMED_ENUM_JSON(engine::ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize")
