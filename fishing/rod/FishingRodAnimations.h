#pragma once
// Drives the rod's animator through one fishing attempt and paces two of its steps: the end
// of the throw (throwTime after it began) and the end of fishing after a catch (once the
// animator starts moving from the fish-holding pose back to "Base.Idle", which the clip event
// ReciveFish waits for). After a catch the rod holds the fish, taken from the fish pools,
// with "HoldFish" set until the reward flow has ended. While nothing is fishing, a spring
// sways the rod after the player's moves.
//
// The component sits next to the rod's Animator, whose clips call ShowLine and ReciveFish.
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "core/injection/Inject.h"
#include "engine/animation/Animator.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/rod/FishesPoolModel.h"
#include "inventory/data/FishingEnums.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardFlowModel.h"
#include "inventory/rods/FishingRodsModel.h"

namespace game {

class FPObject;

class FishingRodAnimations : public Behaviour, public Injectable {
public:
    Inject<FishingModel> _model{this};
    Inject<FishingRodsModel> fishingRodsModel{this};
    Inject<GivingFishModel> givingFishModel{this};
    Inject<RewardFlowModel> rewardFlowModel{this};
    Inject<InventoryBitesModel> inventoryBitesModel{this};
    Inject<FishesPoolModel> fishesPoolModel{this};

    static constexpr const char* PullPowerName = "PullPower";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The model arrives by injection before the call: subscribe again, refresh the stick.
    void SetFishingModel(FishingModel* model);

    // Clip events.
    void ShowLine();
    void ReciveFish();

    FishingModel* model() const { return _model.Get(); }
    engine::Animator* GetAnimator() const { return animator.Get(); }
    GameObject* FishObject() const { return fishObject.Get(); }
    bool IsSubscribed() const { return _isSubscribed; }
    // A catch landed whose fishing has not ended yet.
    bool CatchPending() const { return _catchPending; }
    const Vector3& SwayPosition() const { return position; }

    FIELDS(FishingRodAnimations, lineObj, biteHolder, stickHolder, fishObj, fishHolder, defaultFish, startLinePoint,
           fpObject, watchPoint, showObj, baseLayerName, throwStgateName, idleFishingName, pullName, missName,
           getFishName, holsterName, idleStateName, holdFishName, moveXName, moveZName, dumpingPow, forcePow,
           toCenterPow, veloPow)

private:
    void Subscribe();
    void UnSubscribe();
    void TakeAnimator();
    void OnThrowStarted();
    void OnStartFishing(bool isOk);
    void OnHookResult(bool isOk);
    void OnTension(float tension);
    void OnFisingSuccessful();
    void Miss();
    void OnHolster();
    void TakeFishObject(const std::string& fishID);
    void ReturnFishObject();
    void RefreshBaitHolder();
    void RefreshStickHolder();
    void EndFishing();
    void SetParts(bool line, bool bite, bool fish, bool holder);
    Vector3 WatchPosition() const;
    Routine ThrowWait(float seconds);
    Routine HoldFlow();
    Routine EndFlow();

    Handle<GameObject> lineObj;
    Handle<GameObject> biteHolder;
    Handle<GameObject> stickHolder;
    Handle<GameObject> fishObj;
    Handle<GameObject> fishHolder;
    Handle<GameObject> defaultFish;
    Handle<Transform> startLinePoint;
    Handle<FPObject> fpObject;
    Handle<Transform> watchPoint;
    Handle<Transform> showObj;

    std::string baseLayerName = "Base";
    std::string throwStgateName = "Throw";
    std::string idleFishingName = "Idle_Fishing";
    std::string pullName = "pull";
    std::string missName = "Miss";
    std::string getFishName = "Get_Fish";
    std::string holsterName = "Holster";
    std::string idleStateName = "Idle";
    std::string holdFishName = "HoldFish";
    std::string moveXName = "moveX";
    std::string moveZName = "moveZ";

    float dumpingPow = 0.3f;
    float forcePow = 6;
    float toCenterPow = 0.6f;
    float veloPow = 100;

    Handle<engine::Animator> animator;
    int throwHash = 0;
    int idleFishingHash = 0;
    int pullHash = 0;
    int missHash = 0;
    int getFishHash = 0;
    int holsterHash = 0;
    int idleStateHash = 0;
    int holdFishHash = 0;

    Handle<GameObject> fishObject;
    RoutineHandle _throwWait;
    RoutineHandle _holdFlow;
    RoutineHandle _endFlow;
    bool _isSubscribed = false;
    bool _catchPending = false;
    Subscriptions _subscriptions;
    EventToken _holsterToken;

    Vector3 wasPoint{0, 0, 0};
    Vector3 force{0, 0, 0};
    Vector3 toCenterForce{0, 0, 0};
    Vector3 dumpingForce{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    Vector3 position{0, 0, 0};
};

}  // namespace game
