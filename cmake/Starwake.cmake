# Shared build settings for every Starwake target.

find_program(STARWAKE_CCACHE ccache)
if(STARWAKE_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${STARWAKE_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${STARWAKE_CCACHE})
endif()

find_program(STARWAKE_MOLD mold)
if(STARWAKE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(starwake_options INTERFACE)
target_compile_options(starwake_options INTERFACE -Wall -Wextra -fno-fast-math)
target_include_directories(starwake_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(STARWAKE_SANITIZE)
  target_compile_options(starwake_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(starwake_options INTERFACE -fsanitize=address,undefined)
endif()

# A game or engine folder: every source below it, globbed, as one static library whose
# objects are all linked (components register themselves from static initialisers).
function(starwake_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC starwake_options)
endfunction()

# Link a module with all of its objects kept.
function(starwake_link_whole target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()

# A game folder: a module that sees the engine through its precompiled header.
# It registers itself in the global STARWAKE_GAME_MODULES once it has sources.
function(starwake_game_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  starwake_module(${name} ${dir})
  # With the same link feature as the programs use for the engine, which may not mix two.
  target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,sw_platform>")
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/engine.hpp)
  set_property(GLOBAL APPEND PROPERTY STARWAKE_GAME_MODULES ${name})
endfunction()
