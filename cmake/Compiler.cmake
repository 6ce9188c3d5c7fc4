set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are filled in by naming a few members, so the rest being "missing" is no news. The
# restrict warning misfires on string concatenation in g++ 12.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

option(LOLLIMAR_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(LOLLIMAR_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

option(LOLLIMAR_TRACE "Report every branch taken to the fuzzer, the only program that then links" OFF)
if(LOLLIMAR_TRACE)
  add_compile_options(-fsanitize-coverage=trace-pc)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let clones in different folders share the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
