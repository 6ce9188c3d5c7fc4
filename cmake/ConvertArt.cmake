# Run by Art.cmake at build time: with SVG and PNG it rasterises one drawing, with SOURCE_DIR and
# INDEX it writes a line "name width height left top right bottom" for every drawing.
#
# A drawing's root element gives its size in interface units (width, height), and may give the
# pixels to a unit (data-scale) and a nine-slice border (data-slice).
#
# A large picture also gets a small NAME.preview.png, which is shown while the picture is read.
set(large_pixels 600000)
set(preview_width 256)

function(read_attribute svg attribute default result)
  file(READ ${svg} head LIMIT 2000)
  string(REGEX MATCH "<svg[^>]*>" root "${head}")
  if(root MATCHES "[ \n]${attribute}=\"([0-9. ]+)\"")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(default STREQUAL "")
    message(FATAL_ERROR "${svg}: the root element needs a plain number as its ${attribute}")
  else()
    set(${result} ${default} PARENT_SCOPE)
  endif()
endfunction()

if(DEFINED INDEX)
  file(GLOB_RECURSE drawings RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.svg)
  set(lines "")
  foreach(name IN LISTS drawings)
    read_attribute(${SOURCE_DIR}/${name} width "" width)
    read_attribute(${SOURCE_DIR}/${name} height "" height)
    read_attribute(${SOURCE_DIR}/${name} data-slice "0 0 0 0" slice)
    cmake_path(REMOVE_EXTENSION name LAST_ONLY)
    string(APPEND lines "${name} ${width} ${height} ${slice}\n")
  endforeach()
  file(WRITE ${INDEX} "${lines}")
else()
  read_attribute(${SVG} data-scale 3 scale)
  cmake_path(GET PNG PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${RSVG_CONVERT} --zoom ${scale} --output ${PNG} ${SVG}
    COMMAND_ERROR_IS_FATAL ANY)

  # The size as the PNG's header gives it.
  file(READ ${PNG} width OFFSET 16 LIMIT 4 HEX)
  file(READ ${PNG} height OFFSET 20 LIMIT 4 HEX)
  math(EXPR pixels "0x${width} * 0x${height}")
  cmake_path(REPLACE_EXTENSION PNG LAST_ONLY .preview.png OUTPUT_VARIABLE preview)
  file(REMOVE ${preview})
  if(pixels GREATER large_pixels)
    execute_process(COMMAND ${RSVG_CONVERT} --width ${preview_width} --output ${preview} ${SVG}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
