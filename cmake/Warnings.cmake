# Warnings are set per target, so a dependency's headers or a generated file never
# inherit them. FG_WARNINGS_AS_ERRORS turns them into errors; CI turns it on.
option(FG_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(fg_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(FG_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# GCC 12 optimising warns inside libstdc++'s std::string copies (-Wrestrict at -O2 on
# `"literal" + std::string`, the stringop and array-bounds family at -O3), false positives;
# only the targets that hit them get this.
function(fg_silence_gcc12_string_warnings target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
    endif()
endfunction()
