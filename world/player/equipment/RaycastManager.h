#pragma once
// Casts the view ray from the world camera once a frame and publishes what it rests on
// through the hub's RaycastData: the one reused record on a hit inside the hit-box layers
// (set by force), none otherwise, so the hub's change event fires every frame.
//
// Scene data: { "type": "RaycastManager", "m_WorldCamera": { "ref": "/Player/World Camera" },
//               "m_RayLength": 1.5, "m_LayerMask": ["Default", "Ground"], "m_HitBoxLayerMask": [...] }
#include "engine/physics/LayerMaskJson.h"
#include "world/player/PlayerBehaviour.h"
#include "world/player/equipment/RaycastData.h"

namespace engine {
class Camera;
}

namespace game {

class RaycastManager : public PlayerBehaviour {
public:
    void Update() override;
    // One cast and publication now (the per-frame step).
    void CastViewRay();

    float RayLength() const { return m_RayLength; }
    const RaycastData& Data() const { return _raycastData; }

    FIELDS(RaycastManager, m_WorldCamera, m_RayLength, m_LayerMask, m_HitBoxLayerMask)

private:
    Handle<engine::Camera> m_WorldCamera;
    float m_RayLength = 1.5f;
    engine::LayerMask m_LayerMask;
    engine::LayerMask m_HitBoxLayerMask;
    Ray _ray;
    engine::RaycastHit _hitInfo;
    RaycastData _raycastData;
};

}  // namespace game
