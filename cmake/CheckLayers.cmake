# Fails when a source includes a header of a layer above its own. Run by CTest:
#     cmake -DSOURCE_DIR=<repo> -P cmake/CheckLayers.cmake
#
# What each top folder may include besides itself, lowest first. The game folders form no
# circle: what two of them share lives in the lower one (or in core). Adding a use is one line.
cmake_minimum_required(VERSION 3.25)
set(MAY_USE_engine "")
set(MAY_USE_core engine)
set(MAY_USE_services core engine)
set(MAY_USE_world core engine)
set(MAY_USE_inventory services world core engine)
set(MAY_USE_fishing inventory services world core engine)
set(MAY_USE_quests fishing inventory services world core engine)
set(MAY_USE_debug quests fishing inventory services world core engine)
set(MAY_USE_app debug quests fishing inventory services world core engine)
set(LAYERS engine core services world inventory fishing quests debug app)
# The window back end (engine/window) is for the executable, its tests and benchmarks only.
set(WINDOW_USERS app tests bench)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "pass -DSOURCE_DIR=<repository>")
endif()

set(problems "")
foreach(layer IN LISTS LAYERS ITEMS tests bench)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
        string(REGEX MATCH "^[^/]+/[^/]+" subfolder "${relative}")
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" header "${line}")
            string(REGEX MATCH "^[^/]+" target "${header}")
            if(NOT target IN_LIST LAYERS)
                continue()  # tests/support, generated or system headers
            endif()
            if(header MATCHES "^engine/window/" AND NOT subfolder STREQUAL "engine/window"
               AND NOT layer IN_LIST WINDOW_USERS)
                string(APPEND problems "  ${relative}: ${header} (the window back end is for the executable only)\n")
            endif()
            if(layer STREQUAL "tests" OR layer STREQUAL "bench")
                # The engine's tests and benchmarks use the engine alone; the game's drive the whole game.
                if(NOT subfolder MATCHES "^(tests|bench)/engine$")
                    continue()
                endif()
                set(from engine)
            else()
                set(from "${layer}")
            endif()
            if(target STREQUAL from OR target IN_LIST MAY_USE_${from})
                continue()
            endif()
            string(APPEND problems "  ${relative}: ${header} (${from} may use: ${MAY_USE_${from}})\n")
        endforeach()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Includes that cross a layer upward:\n${problems}")
endif()
message(STATUS "No include crosses a layer upward")
