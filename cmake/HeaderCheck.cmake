# Every header of the game, the engine and the tools compiles on its own, without the precompiled engine header:
# one translation unit per header, built with everything else (the compiler cache keeps the rebuilds cheap).
function(starwake_header_check name)
  set(units)
  foreach(root ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*.hpp)
    foreach(header ${headers})
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${header})
      string(REGEX REPLACE "[/.]" "_" unit ${path})
      set(unit ${CMAKE_BINARY_DIR}/header_check/${unit}.cpp)
      # Rewritten only when its text changes, so a configure touches nothing.
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
      list(APPEND units ${unit})
    endforeach()
  endforeach()
  add_library(${name} OBJECT ${units})
  target_link_libraries(${name} PRIVATE starwake_options fmt::fmt)
endfunction()
