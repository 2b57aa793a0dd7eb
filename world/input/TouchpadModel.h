#pragma once
// The look axes of this frame, in degrees (x yaw, y pitch), with the player's saved look
// sensitivity and the pitch limits. The touchpad writes the axes; its late step applies them.
//
// Scene data: { "type": "TouchpadModel", "_data": {"_uuid": "..."}, "_angleVerticalLookDown": 260,
//               "_angleVerticalLookUp": 100, "_minimalSensivity": 0.05, "_sensivity": 0.3,
//               "_smooth": 12, "_smoothAccuracy": 1 }
#include "core/Game.h"
#include "core/storage/DataBase.h"
#include "engine/ui/PointerEventData.h"

namespace game {

class TouchpadModel : public Behaviour {
public:
    struct Data : DataBase, IImmortal {
        float SensativityModificator = 0.5f;
        void SetSensativityModificator(float value) {
            SensativityModificator = value;
            ChangeData();
        }
        RECORD_FIELDS(Data, SensativityModificator)
    };

    void OnEnable() override;

    float AngleVerticalLookDown() const { return _angleVerticalLookDown; }
    float AngleVerticalLookUp() const { return _angleVerticalLookUp; }
    float Smooth() const { return _smooth; }
    int SmoothAccuracy() const { return _smoothAccuracy; }
    float Sensivity() const { return _minimalSensivity + (_sensivity - _minimalSensivity) * _data.SensativityModificator; }
    float SensativityModificator() const { return _data.SensativityModificator; }
    void SetSensativityModificatorSilently(float value) { _data.SetSensativityModificator(value); }
    void SetSensativityModificator(float value) {
        _data.SetSensativityModificator(value);
        OnSensativityModificatorChanged.Invoke();
    }

    Vector2 Axes{0, 0};
    void SetAxes(float x, float y) { Axes = Vector2{x, y}; }
    void SetDefaultAxes() { Axes = Vector2{0, 0}; }
    void Interaction() { OnInteraction.Invoke(); }
    void PointerDown(PointerEventData& data) { OnPointerDown.Invoke(data); }
    void PointerUp(PointerEventData& data) { OnPointerUp.Invoke(data); }

    Event<> OnSensativityModificatorChanged;
    Event<> OnInteraction;
    Event<PointerEventData&> OnPointerDown;
    Event<PointerEventData&> OnPointerUp;

    Data& GetData() { return _data; }

    FIELDS(TouchpadModel, _data, _angleVerticalLookDown, _angleVerticalLookUp, _minimalSensivity, _sensivity, _smooth,
           _smoothAccuracy)

private:
    Data _data;
    float _angleVerticalLookDown = 0;
    float _angleVerticalLookUp = 0;
    float _minimalSensivity = 0;
    float _sensivity = 0;
    float _smooth = 0;
    int _smoothAccuracy = 0;
    bool _loaded = false;
};

}  // namespace game
