# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(DREMAUNT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Numbers from the server may overflow; they must wrap rather than be undefined.
add_compile_options(-fwrapv -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(NOT CMAKE_BUILD_TYPE)
  # The time goes into Qt's drawing, not into game code, so the everyday build favours compile speed.
  add_compile_options(-Og -g1)
endif()
if(DREMAUNT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  # Without segments on page boundaries, mold 1.10 can begin RELRO on an unmapped page, and the program does not load.
  add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# With paths made relative to the checkout, every worktree hits the same cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h>)

# precompile(TARGET HEADER...)
# A precompiled header is not reproducible, so ccache is told to identify it by a ".sum" file that lists its content.
function(precompile target)
  target_precompile_headers(${target} PRIVATE ${STANDARD_HEADERS} ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${fmt_VERSION} ${STANDARD_HEADERS} ${ARGN}")
endfunction()

# sources_in(VARIABLE FOLDER...): every .cpp below the folders.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
