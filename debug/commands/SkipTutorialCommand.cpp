/*
 * Do fetches TutorialModel, completes the tutorial and then sets its step; without the model it
 * logs an error and changes nothing.
 */
#include "debug/commands/SkipTutorialCommand.h"

#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

void SkipTutorialCommand::Do() {
    ModelsSystem* models = ModelsSystem::Instance();
    auto* tutorial = models ? models->Get<TutorialModel>() : nullptr;
    if (!tutorial) {
        Log::Error("SkipTutorialCommand: no tutorial model");
        return;
    }
    tutorial->CompleteTuturial();
    // Counting from 0, ten steps end at 9, so the count itself, 10, lies past them.
    tutorial->SetStep(tutorial->StepsCount());
}

}  // namespace game

REGISTER_COMPONENT(game::SkipTutorialCommand, OPERATION(game::SkipTutorialCommand, Do))
