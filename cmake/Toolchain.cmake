# How every target of the project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(FLUMO_SANITIZE "" CACHE STRING "What to pass to -fsanitize=, such as address,undefined")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=lld)

# Thin archives only list their objects instead of copying them, and lld needs no index of symbols.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

if(FLUMO_SANITIZE)
    add_compile_options(-fsanitize=${FLUMO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${FLUMO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with the precompiled header, and share results between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Sets `variable` to the C++ sources in and below the folders.
function(flumo_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Only headers from outside the project are precompiled, so that no edit of ours rebuilds the header.
function(flumo_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
        <optional> <set> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/vec2.hpp> ${ARGN})
endfunction()

function(flumo_library target)
    add_library(${target} STATIC ${ARGN})
    flumo_precompile(${target})
endfunction()

function(flumo_executable target)
    add_executable(${target} ${ARGN})
endfunction()
