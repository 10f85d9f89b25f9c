option(VEXO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VEXO_FUZZ "Instrument for libFuzzer and build the targets in fuzz/" OFF)
set(VEXO_LOG_SWITCH VEXO_LOG_WARNING CACHE STRING "VEXO_LOG_ERROR, VEXO_LOG_WARNING, VEXO_LOG_INFO or VEXO_LOG")

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles our coroutines. Run tools/setup to get clang 19, "
                        "then remove the build folder ${CMAKE_BINARY_DIR}: it keeps the compiler that it first found.")
endif()
# A configure run before tools/setup has installed clang 19 finds the system's older clang, which fails deep in our
# templates, and keeps it in the cache for every run after.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "clang ${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER}) is too old for Vexo, which needs "
                        "clang 19. Run tools/setup, then remove the build folder ${CMAKE_BINARY_DIR}: it keeps the "
                        "compiler that it first found.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Thin archives: changing one file does not copy a whole room's objects again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Actions and configurations are aggregates whose unnamed members keep their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-deprecated-declarations -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS ${VEXO_LOG_SWITCH})
include_directories("${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}")

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(-fuse-ld=lld)
endif()
add_link_options(LINKER:--as-needed)
# Packed relative relocations: the loader reads the client's 51,000 of them from 8 kB rather than 1.2 MB. Unused
# functions dropped, identical ones folded, and start-up code kept apart: the kernel maps code 64 KB around each page
# that runs, and each file's static constructor beside its code had the start map nearly all of it.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options(LINKER:-z,pack-relative-relocs LINKER:--gc-sections LINKER:--icf=all
                     LINKER:-z,keep-text-section-prefix)
endif()

if(VEXO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VEXO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The .cpp files below FOLDERS, less those whose path matches the EXCEPT pattern.
function(vexo_sources result)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}" ${ARG_FOLDERS})
    if(ARG_EXCEPT)
        list(FILTER files EXCLUDE REGEX "${ARG_EXCEPT}")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(vexo_library name kind)
    vexo_sources(files ${ARGN})
    add_library(${name} ${kind} ${files})
endfunction()

# Links every object of the given libraries, since components and routes register themselves and nothing refers to them.
function(vexo_link_whole target)
    foreach(library ${ARGN})
        target_link_libraries(${target} PRIVATE $<TARGET_OBJECTS:${library}> ${library})
    endforeach()
endfunction()
