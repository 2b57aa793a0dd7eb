// The program the build runs to stop at a row of the views table or the model types table
// that misspells a registered class (core/helpers/TableSpelling.h). The build lists the
// registered names from the sources into RegisteredComponents.h (cmake/RegisteredComponents.cmake).
#include "RegisteredComponents.h"
#include "core/helpers/TableSpelling.h"
#include "core/injection/ModelTypesTable.h"
#include "core/views/ViewsTable.h"

FG_TABLE_SPELLING_MAIN(FG_REGISTERED_COMPONENTS, FG_VIEWS_TABLE, FG_MODEL_TYPES)
