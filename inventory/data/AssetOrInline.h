#pragma once
// Moved to core so that every game folder can read small assets.
#include "core/helpers/AssetOrInline.h"
