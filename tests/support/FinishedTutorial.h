#pragma once
// Tests that are not about the first session start past it: the tutorial already complete and
// the intro seen, as a returning player's game starts. A record file still wins over
// these scene defaults, so a relaunch reads what the run saved.
#include "engine/serialization/Json.h"

namespace testsupport {

// The intro seen already, the tutorial left as it is.
inline void SkipTheIntro(engine::Json& object) {
    if (object.contains("components"))
        for (auto& component : object["components"])
            if (component.value("type", "") == "CinematicModel") {
                component["_introPlaysOnNewGame"] = false;
                if (component.contains("_data")) component["_data"]["_initSceneIsShown"] = true;
            }
    if (object.contains("children"))
        for (auto& child : object["children"]) SkipTheIntro(child);
}

// The tutorial complete and its quest's reward taken, the intro left as it is.
inline void CompleteTheTutorial(engine::Json& object) {
    if (object.contains("components"))
        for (auto& component : object["components"])
            if (component.value("type", "") == "TutorialModel" && component.contains("_data")) {
                component["_data"]["isComplete"] = true;
                component["_data"]["rewardReceived"] = true;
            }
    if (object.contains("children"))
        for (auto& child : object["children"]) CompleteTheTutorial(child);
}

inline void FinishTheTutorial(engine::Json& object) {
    SkipTheIntro(object);
    CompleteTheTutorial(object);
}

}  // namespace testsupport
