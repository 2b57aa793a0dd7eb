#pragma once
// The meeting point of the rod and the fish pools: the rod asks for a fish object by the
// fish's text id and hands it back; FishesPoolController binds both slots while it is on.
// While nothing is bound a request answers none and a return does nothing.
#include <functional>
#include <string>

#include "core/Game.h"

namespace game {

class FishesPoolModel : public Behaviour {
public:
    using GetObject = std::function<GameObject*(const std::string& fishID, const Vector3& position,
                                                const Quaternion& rotation, Transform* paretn)>;

    GameObject* GetObjectFromPool(const std::string& fishID, const Vector3& position, const Quaternion& rotation,
                                  Transform* paretn) const {
        return OnGetObjectFromPool ? OnGetObjectFromPool(fishID, position, rotation, paretn) : nullptr;
    }
    void ReturnObjectToPool(GameObject* fishObject) { OnReturnObjectToPool.Invoke(fishObject); }

    GetObject OnGetObjectFromPool;
    Event<GameObject*> OnReturnObjectToPool;
};

}  // namespace game
