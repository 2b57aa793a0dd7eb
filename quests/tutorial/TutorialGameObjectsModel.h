#pragma once
// The scene's links to the tutorial's world objects: the quest giver, the trader, the unlock
// board and the tutorial fishing spot with their marker objects, the bite-hint marker and the
// tutorial bait; and the fish every cast hooks while the tutorial forces it.
// Scene data: { "type": "TutorialGameObjectsModel", "pirateQuesterToken": { "ref": "/World/..." }, ...,
//               "tutorialFishId": "Fish1", "tutorialFishWeight": 1 }
// The fish is a member of FishID (by name or number); the stars at least 1.
#include "core/Game.h"
#include "inventory/data/ItemEnums.h"

namespace game {

class TutorialGameObjectsModel : public Behaviour {
public:
    GameObject* PirateQuester() const { return pirateQuester.Get(); }
    GameObject* PirateQuesterToken() const { return pirateQuesterToken.Get(); }
    GameObject* PirateTrader() const { return pirateTrader.Get(); }
    GameObject* PirateTraderToken() const { return pirateTraderToken.Get(); }
    GameObject* UnlockBoard() const { return unlockBoard.Get(); }
    GameObject* UnlockBoardToken() const { return unlockBoardToken.Get(); }
    GameObject* FishToken() const { return fishToken.Get(); }
    GameObject* BiteHipToken() const { return biteHipToken.Get(); }
    GameObject* TutorailBait() const { return tutorialBait.Get(); }

    // Activates or deactivates a linked object; an empty link is left alone.
    static void SetLinkActive(GameObject* link, bool active) {
        if (link) link->SetActive(active);
    }

    // The fish is read as a FishID member, so a name the fish data base uses elsewhere (or any
    // other word) fails the load instead of leaving the tutorial's fish silently never coming.
    void ValidateFields(ReadContext& context) const;

    Handle<GameObject> pirateQuester;
    Handle<GameObject> pirateQuesterToken;
    Handle<GameObject> pirateTrader;
    Handle<GameObject> pirateTraderToken;
    Handle<GameObject> unlockBoard;
    Handle<GameObject> unlockBoardToken;
    Handle<GameObject> fishToken;
    Handle<GameObject> biteHipToken;
    Handle<GameObject> tutorialBait;
    FishID tutorialFishId = FishID::Fish1;
    int tutorialFishWeight = 1;
    FIELDS(TutorialGameObjectsModel, pirateQuester, pirateQuesterToken, pirateTrader, pirateTraderToken, unlockBoard,
           unlockBoardToken, fishToken, biteHipToken, tutorialBait, tutorialFishId, tutorialFishWeight)
};

}  // namespace game
