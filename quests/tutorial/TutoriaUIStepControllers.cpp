/*
 * Registers the overlay controllers of steps 0 to 6, which differ only in the picture index their
 * template argument passes to the base.
 */
#include "quests/tutorial/TutoriaUIStepControllers.h"

#include "core/controllers/ControllerTable.h"

// Another step needs an alias in the header and a line here with its own ID.
REGISTER_CONTROLLER(game::ControllerID::TutoriaUIStep0Controller, game::TutoriaUIStep0Controller)
REGISTER_CONTROLLER(game::ControllerID::TutoriaUIStep1Controller, game::TutoriaUIStep1Controller)
REGISTER_CONTROLLER(game::ControllerID::TutoriaUIStep2Controller, game::TutoriaUIStep2Controller)
REGISTER_CONTROLLER(game::ControllerID::TutoriaUIStep3Controller, game::TutoriaUIStep3Controller)
REGISTER_CONTROLLER(game::ControllerID::TutoriaUIStep4Controller, game::TutoriaUIStep4Controller)
REGISTER_CONTROLLER(game::ControllerID::TutoriaUIStep5Controller, game::TutoriaUIStep5Controller)
REGISTER_CONTROLLER(game::ControllerID::TutoriaUIStep6Controller, game::TutoriaUIStep6Controller)
