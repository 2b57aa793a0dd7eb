// Stops the build at a row of the views table or the model types table that misspells a
// registered class (core/helpers/TableSpelling.h). The build lists the registered names from
// the sources into RegisteredComponents.h (cmake/RegisteredComponents.cmake).
#include "RegisteredComponents.h"
#include "core/helpers/TableSpelling.h"
#include "core/injection/ModelTypesTable.h"
#include "core/views/ViewsTable.h"

namespace game {
FG_CHECK_TABLE_SPELLING(FG_REGISTERED_COMPONENTS, FG_VIEWS_TABLE, FG_MODEL_TYPES)
}  // namespace game
