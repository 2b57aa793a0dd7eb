#pragma once
// The tutorial's bait creature: in the world exactly while the bait-fetching step asks for it
// and the tutorial is not complete, whole and marked each time it comes. Mined, it flies off:
// its marker goes at the start of the flight, its view and mineable part at the end.
//
// Scene data (on the creature's root, whose child carries the mineable part):
//   { "type": "TutorialMineable", "mineableObject": { "ref": ".../Seagull", "component": "MineableObject" },
//     "flyAwayBehaviour": { "ref": ".../Seagull", "component": "FlyAwayBehaviour" },
//     "viewRoot": { "ref": ".../Seagull/View" }, "token": { "ref": ".../Token", "component": "TokenTarget" } }
#include "core/Game.h"
#include "inventory/islands/FlyAwayBehaviour.h"
#include "inventory/islands/MineableObject.h"
#include "quests/markers/TokenTarget.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

class TutorialMineable : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    virtual bool TargetTutorialStep();
    void UpdateElement();

    FIELDS(TutorialMineable, mineableObject, flyAwayBehaviour, viewRoot, token)

private:
    TutorialModel* Tutorial();

    Handle<MineableObject> mineableObject;
    Handle<FlyAwayBehaviour> flyAwayBehaviour;
    Handle<GameObject> viewRoot;
    Handle<TokenTarget> token;
    Handle<TutorialModel> _tutorial;
    Subscriptions _subscriptions;
};

}  // namespace game
