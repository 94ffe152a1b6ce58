# compile_templates(NAME BASE folder THEME Theme.qml FILES file...)
# Compiles each template to bytecode at build time, into the object library NAME, which tells the QML engine to take
# a template at ":/<path below BASE>" from there rather than parse and compile it when it is first built. The source
# stays in the resources: the engine still reads it for its messages. What is compiled has the theme's values written
# in for their names (bake_theme.cmake), line for line.
set(bake_theme ${CMAKE_CURRENT_LIST_DIR}/bake_theme.cmake)
find_program(qmlcachegen qmlcachegen PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/libexec REQUIRED)

function(compile_templates name)
  cmake_parse_arguments(ARG "" "BASE;THEME" "FILES" ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/compiled/${name})
  set(outputs "")
  set(paths "")
  set(index 0)
  foreach(file ${ARG_FILES})
    string(REPLACE "${ARG_BASE}/" "/" path "${file}")
    # Numbered, for a template's own name may be any text.
    set(output ${folder}/${index}.cpp)
    set(baked ${folder}/${index}.qml)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DTHEME=${ARG_THEME} -DIN=${file} -DOUT=${baked} -P ${bake_theme}
      COMMAND ${qmlcachegen} --bare --only-bytecode --resource-path ${path} -o ${output} ${baked}
      DEPENDS ${file} ${ARG_THEME} ${bake_theme} ${qmlcachegen}
      COMMENT "Compiling ${path}"
      VERBATIM)
    list(APPEND outputs ${output})
    list(APPEND paths ${path})
    math(EXPR index "${index} + 1")
  endforeach()

  set(loader ${folder}/qmlcache_loader.cpp)  # the name tells qmlcachegen what to write
  list(JOIN paths "\n" lines)
  file(CONFIGURE OUTPUT ${folder}/paths.txt CONTENT "${lines}\n")
  add_custom_command(
    OUTPUT ${loader}
    COMMAND ${qmlcachegen} --resource-name ${name} -o ${loader} @${folder}/paths.txt
    DEPENDS ${qmlcachegen} ${folder}/paths.txt
    COMMENT "Listing the compiled templates of ${name}"
    VERBATIM)

  # A compiled template is a few kilobytes of data under a Qt header that takes the compiler two seconds to read, so
  # they are compiled fifty to a file, which reads that header once. It names them from their own folder, so that every
  # checkout's build is the same text and hits the same cache.
  set(sources ${outputs} ${loader})
  set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  list(LENGTH sources count)
  math(EXPR last "${count} - 1")
  set(batches "")
  foreach(first RANGE 0 ${last} 50)
    list(SUBLIST sources ${first} 50 members)
    set(lines "")
    foreach(member ${members})
      cmake_path(GET member FILENAME file)
      string(APPEND lines "#include \"${file}\"\n")
    endforeach()
    math(EXPR number "${first} / 50")
    file(CONFIGURE OUTPUT ${folder}/batch-${number}.cpp CONTENT "${lines}" @ONLY)
    list(APPEND batches ${folder}/batch-${number}.cpp)
  endforeach()

  add_library(${name} OBJECT ${batches} ${sources})
  target_link_libraries(${name} PRIVATE Qt6::Qml)
  # Objects do not travel through other libraries on their own.
  target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()
