# The target `art`: every assets/art/**/*.svg as a PNG in the build folder, and index.txt, from
# which the game learns each picture's size and nine-slice border without opening it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(LOLLIMAR_ART_DIR ${PROJECT_BINARY_DIR}/art)

block()
  set(source_dir ${PROJECT_SOURCE_DIR}/assets/art)
  set(script ${CMAKE_CURRENT_LIST_DIR}/ConvertArt.cmake)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${source_dir}/*.svg)

  set(outputs)
  foreach(svg IN LISTS drawings)
    file(RELATIVE_PATH name ${source_dir} ${svg})
    cmake_path(REMOVE_EXTENSION name LAST_ONLY)
    set(png ${LOLLIMAR_ART_DIR}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${svg} -DPNG=${png} -P ${script}
      DEPENDS ${svg} ${script}
      COMMENT "Rasterising ${name}"
      VERBATIM)
    list(APPEND outputs ${png})
  endforeach()

  # Rewritten only when a drawing comes or goes, which the drawings' own dates cannot tell.
  set(listing ${PROJECT_BINARY_DIR}/drawings.txt)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${drawings}")
  set(index ${LOLLIMAR_ART_DIR}/index.txt)
  add_custom_command(OUTPUT ${index}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source_dir} -DINDEX=${index} -P ${script}
    DEPENDS ${drawings} ${listing} ${script}
    COMMENT "Indexing the art"
    VERBATIM)

  add_custom_target(art ALL DEPENDS ${outputs} ${index})
endblock()
