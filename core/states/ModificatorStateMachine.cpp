/*
 * Explicit instantiations matching the header's extern template declarations, which keep other
 * units from instantiating their own.
 */
#include "core/states/ModificatorStateMachine.h"

namespace game {

template class ModificatorStateMachine<TutorialModificator>;
template class ModificatorStateMachine<LocationModificator>;
template class ModificatorStateMachine<MinigameModificator>;

}  // namespace game
