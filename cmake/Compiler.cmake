# Included before project(): prefers clang 19 unless the caller chose a compiler.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(VEXO_CLANG NAMES clang++-19 clang++)
    if(VEXO_CLANG)
        set(CMAKE_CXX_COMPILER "${VEXO_CLANG}")
    endif()
endif()

# Relative paths in the cache key let a second checkout reuse the first one's objects.
find_program(VEXO_CCACHE ccache)
if(VEXO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${VEXO_CCACHE}")
endif()
