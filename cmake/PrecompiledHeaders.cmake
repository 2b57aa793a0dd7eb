# Precompiled headers: each layer compiles one and the targets above it reuse it, so a new
# .cpp file gets it with nothing to do. A header set is worth its place only where most units
# read it: loading a larger precompiled header costs every unit, and most of a game unit's
# time goes to instantiating and compiling what its registrations expand, not to parsing.
# The JSON library stays out of the game's set (one unit in ten parses JSON).

# The engine's: most engine units read or write JSON and meet the scene types.
function(fg_engine_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE "${CMAKE_SOURCE_DIR}/engine/serialization/Json.h"
        "${CMAKE_SOURCE_DIR}/engine/scene/GameObject.h" "${CMAKE_SOURCE_DIR}/engine/scene/ComponentRegistry.h")
endfunction()

# The game's: every game file starts from core/Game.h and most meet the registry; three game
# files in four read the formatter (through the injection's header), and with it the fmt library.
function(fg_game_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE "${CMAKE_SOURCE_DIR}/core/Game.h"
        "${CMAKE_SOURCE_DIR}/engine/scene/ComponentRegistry.h" "${CMAKE_SOURCE_DIR}/core/helpers/Format.h")
endfunction()

# The tests': one for the support library and every game test executable (compiled once
# instead of once per test folder); most tests build and read JSON, so the JSON library is in
# it. The engine's tests get one of their own without the game's common header.
function(fg_test_precompiled_headers target)
    set(game_headers "${CMAKE_SOURCE_DIR}/core/Game.h" "${CMAKE_SOURCE_DIR}/engine/scene/ComponentRegistry.h"
        "${CMAKE_SOURCE_DIR}/core/helpers/Format.h")
    if("ENGINE_ONLY" IN_LIST ARGN)
        set(game_headers "")
    endif()
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> "${CMAKE_SOURCE_DIR}/engine/serialization/Json.h"
        ${game_headers} "${CMAKE_SOURCE_DIR}/tests/support/TestEngine.h")
endfunction()
