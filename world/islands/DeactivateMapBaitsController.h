#pragma once
// While switched on (in the lists that name it) every bait and mineable object of the islands hides.
#include "core/controllers/IController.h"
#include "world/islands/IslandResourcesModel.h"

namespace game {

class IDeactivateMapBaitsController {
public:
    virtual ~IDeactivateMapBaitsController() = default;
};

class DeactivateMapBaitsController : public IController, public IDeactivateMapBaitsController {
public:
    Inject<IslandResourcesModel> islandResourcesModel{this};

    void Enable() override {
        if (islandResourcesModel) islandResourcesModel->SetActive(false);
    }
    void Start() override {}
    void Disable() override {
        if (islandResourcesModel) islandResourcesModel->SetActive(true);
    }
};

}  // namespace game
