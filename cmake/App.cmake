# The layer `app`, which chooses the back ends, and the game's program.
find_package(CLI11 REQUIRED)

add_layer(app FOLDERS app PUBLIC scene standins desktop CLI11::CLI11)
add_dependencies(app art)
set_source_files_properties(src/app/installation.cpp PROPERTIES
  COMPILE_DEFINITIONS LOLLIMAR_VERSION="${PROJECT_VERSION}")
# The command-line parser is slow to optimise, and runs once.
set_source_files_properties(src/app/command_line.cpp PROPERTIES COMPILE_OPTIONS -O0)

add_executable(lollimar src/app/main.cpp)
target_link_libraries(lollimar PRIVATE app)

# The programs look for the shipped data beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
