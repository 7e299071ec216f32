# Compiler flags of the two configurations: Release (hardened, vectorised) and Test (sanitizers, -Werror).
set(JICHUAN_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)
add_compile_options(${JICHUAN_WARNINGS})

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  # -O3: g++ vectorises the blitters only there; x86-64-v2 is the base target of the machines we run on.
  set(CMAKE_CXX_FLAGS_RELEASE "-O3 -DNDEBUG")
  set(CMAKE_C_FLAGS_RELEASE "-O3 -DNDEBUG")
  add_compile_options(-march=x86-64-v2 -D_FORTIFY_SOURCE=3 -D_GLIBCXX_ASSERTIONS -fstack-protector-strong)
  add_link_options(-pie -Wl,-z,relro,-z,now)
elseif(CMAKE_BUILD_TYPE STREQUAL "Test")
  if(JICHUAN_FUZZ)
    # Coverage guidance for the library code the fuzz targets reach, not only the targets themselves.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  set(JICHUAN_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Line tables are all that the sanitizers' reports need; full debug information (variable locations at
  # -O1) takes 40 % of the library's compile time. Configure with -DJICHUAN_DEBUG_INFO=-g for a debugger.
  set(JICHUAN_DEBUG_INFO -g1 CACHE STRING "Debug information of the Test configuration (-g1: line tables)")
  set(CMAKE_CXX_FLAGS_TEST "-O1 ${JICHUAN_DEBUG_INFO}")
  set(CMAKE_C_FLAGS_TEST "-O1 ${JICHUAN_DEBUG_INFO}")
  if(NOT JICHUAN_FUZZ)
    # The tests, their fixtures, the seed replays and the benchmark programs compile at -O0, in half the
    # time that -O1 takes under the sanitizers; the library keeps -O1 (speed of the tests, and the
    # warnings that only the optimiser finds). The fuzz build keeps -O1 everywhere: fuzzing wants speed.
    set(JICHUAN_TEST_CODE_OPTIONS -O0)
  endif()
  add_compile_options(-Werror ${JICHUAN_SANITIZE})
  add_link_options(${JICHUAN_SANITIZE})
endif()
