# embed_resources(NAME [APART] PREFIX prefix BASE folder FILES file...)
# Makes the object library NAME, which gives whoever links it each file as ":prefix/<path below BASE>". APART keeps it
# out of the game's resources, for a program of its own to link.
# The files go through a binary archive: compiling megabytes of array literals would take seconds for each edit.
function(embed_resources name)
  cmake_parse_arguments(ARG "APART" "PREFIX;BASE" "FILES" ${ARGN})
  set(entries "")
  foreach(file ${ARG_FILES})
    string(REPLACE "${ARG_BASE}/" "" alias "${file}")
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
  endforeach()

  set(stem ${CMAKE_CURRENT_BINARY_DIR}/resources/${name})
  file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"${ARG_PREFIX}\">\n${entries}</qresource></RCC>\n")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/embedded.cpp.in ${stem}.cpp @ONLY)
  add_custom_command(
    OUTPUT ${stem}.rcc
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 $<TARGET_FILE:Qt6::rcc> --binary --no-compress -o ${stem}.rcc ${stem}.qrc
    DEPENDS ${stem}.qrc ${ARG_FILES}
    COMMENT "Packing ${name}")

  add_library(${name} OBJECT ${stem}.cpp)
  set_source_files_properties(${stem}.cpp PROPERTIES OBJECT_DEPENDS ${stem}.rcc)
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  # Objects do not travel through other libraries on their own.
  target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  if(NOT ARG_APART)
    target_link_libraries(resources INTERFACE ${name})
  endif()
endfunction()

add_library(resources INTERFACE)
