# Warnings are set per target, so a dependency's headers or a generated file never
# inherit them. FG_WARNINGS_AS_ERRORS turns them into errors; CI turns it on.
option(FG_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(fg_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(FG_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# GCC 12 optimising warns -Wrestrict inside libstdc++ on `"literal" + std::string`, a false positive.
function(fg_silence_gcc12_restrict target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()
