# Test executables (one per folder of tests/), fuzz targets with their seed replays, and benchmarks.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The fixtures the benchmarks use, and the ones those use in turn, form a library of their own, so that the
# release build (which builds the benchmarks, not the tests) compiles these and not the whole support
# folder (the message seeds, the scripted server's demos, the window fixtures). A benchmark that takes a
# new fixture adds its file here; the benchmark's link names what is missing.
set(JICHUAN_BENCH_SUPPORT
  art_effect_writer battle_field_fixture battle_sheet_writer battle_team_bodies battle_test_director bench_texts block_canvas
  cart_file_writers demo_world display_bench event_archive_writer family_body figure_scene glyph_file_writer
  hex_bytes house_piece_files item_file_writer jpeg_writer list_body_writers lzss_packer mrg_writer
  org_rank_bodies person_records pet_bodies picture_entries pictures recipe_file_writer role_fixtures
  safe_box_clerk scenario_file scene_map_writer scripted_server sea_helm_reply sea_ship_files stage_harness team_battle_referee test_dirs tile_map_writer
  error_log_capture long_server_texts world_handler_test)
list(TRANSFORM JICHUAN_BENCH_SUPPORT REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/tests/support/\\1.cpp"
     OUTPUT_VARIABLE BENCH_SUPPORT_SOURCES)
file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
list(REMOVE_ITEM SUPPORT_SOURCES ${BENCH_SUPPORT_SOURCES})
add_library(bench_support STATIC ${BENCH_SUPPORT_SOURCES})
target_include_directories(bench_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_support PUBLIC jichuan_core GTest::gtest)
target_compile_options(bench_support PRIVATE ${JICHUAN_BENCH_CODE_OPTIONS})
# GoogleTest and the standard headers, which take a third of a test file's compile time under clang, are
# precompiled once for each set of flags that a precompiled header must match (cmake/Flags.cmake), by a
# target of its own that builds nothing else (a target taking another's header waits for that whole
# target): test_headers_pic for the fixtures and the seed replays' main, test_headers_pie for the tests and
# programs, fuzz_headers for the fuzz targets (which may carry the fuzzer's coverage counters).
set(JICHUAN_TEST_HEADERS gtest/gtest.h ${JICHUAN_CORE_HEADERS} map)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/headers_only.cpp
       CONTENT "// The one file of the targets that only precompile headers.\n")
  foreach(owner test_headers_pic test_headers_pie fuzz_headers)
    add_library(${owner} OBJECT ${CMAKE_BINARY_DIR}/generated/headers_only.cpp)
    target_link_libraries(${owner} PRIVATE jichuan_core GTest::gtest)
    target_compile_options(${owner} PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})
    jichuan_common_headers(${owner} ${owner} ${JICHUAN_TEST_HEADERS})
  endforeach()
  # After the -fPIC of an object library.
  target_compile_options(test_headers_pie PRIVATE -fPIE)
  if(JICHUAN_FUZZ)
    target_compile_options(fuzz_headers PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endif()
jichuan_common_headers(bench_support test_headers_pic ${JICHUAN_TEST_HEADERS})
add_library(test_support STATIC ${SUPPORT_SOURCES})
target_link_libraries(test_support PUBLIC bench_support)
# The demo's Chinese glyphs are drawn from a system font.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(test_support PRIVATE PkgConfig::FREETYPE)
target_compile_options(test_support PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})
jichuan_common_headers(test_support test_headers_pic ${JICHUAN_TEST_HEADERS})

# Test sources compile in unity batches of up to 32 files of one test program: a batch parses our headers
# once and emits the code of their and GoogleTest's inline functions once, which costs more than the tests
# themselves (sixteen files of tests/features/ took 3 to 25 % less time in one batch than in two of
# eight; every test program took 12 % less CPU time in batches of 32 than of 16, at most some 40 s a
# batch). Names in the anonymous namespace of a test file must therefore differ from those of the other
# test files of its program; a file that cannot yet is listed here and compiles alone, as does the table
# of the server message seeds (the longest unit of the fixtures, which would hold up its batch).
# -DJICHUAN_TEST_UNITY_BATCH_FILES=N sets the batch size when configuring, to measure.
set(JICHUAN_UNITY_ALONE
  tests/ui/buttons_test.cpp
  tests/support/server_message_seeds.cpp)
if(NOT DEFINED JICHUAN_TEST_UNITY_BATCH_FILES)
  set(JICHUAN_TEST_UNITY_BATCH_FILES 32)
endif()
function(jichuan_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  # Batches of even size: 33 files make batches of 17 and 16, not 32 and 1.
  math(EXPR batches "(${count} + ${JICHUAN_TEST_UNITY_BATCH_FILES} - 1) / ${JICHUAN_TEST_UNITY_BATCH_FILES}")
  math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  foreach(src ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${src})
    if(relative IN_LIST JICHUAN_UNITY_ALONE)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  # A fixture class in a file's anonymous namespace is the base of its tests; inside a batch the file is
  # an included one, where g++ would take that for a header's mistake.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Programs of the end-to-end test and the demo: the scripted server and the demo's data writer.
add_executable(jichuan_scripted_server ${CMAKE_SOURCE_DIR}/tests/support/programs/scripted_server_main.cpp)
target_link_libraries(jichuan_scripted_server PRIVATE test_support)
add_executable(jichuan_demo_data ${CMAKE_SOURCE_DIR}/tests/support/programs/demo_data_main.cpp)
target_link_libraries(jichuan_demo_data PRIVATE test_support)
# The seed writer of the fuzz target server_messages (run by hand when its table changes).
add_executable(jichuan_server_seeds ${CMAKE_SOURCE_DIR}/tests/support/programs/server_seeds_main.cpp)
target_link_libraries(jichuan_server_seeds PRIVATE test_support)
# The fixtures compile in batches as the tests do.
jichuan_unity_batches(bench_support)
jichuan_unity_batches(test_support)
foreach(program jichuan_scripted_server jichuan_demo_data jichuan_server_seeds)
  target_compile_options(${program} PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})
  jichuan_common_headers(${program} test_headers_pie ${JICHUAN_TEST_HEADERS})
endforeach()

# The main of every test program (GoogleTest's, each test starting headless: see the file).
add_library(test_main OBJECT ${CMAKE_SOURCE_DIR}/tests/support/programs/test_main.cpp)
target_link_libraries(test_main PRIVATE jichuan_core GTest::gtest)
target_compile_options(test_main PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})

# tests/<folder>/*.cpp -> test_<folder>
# The longest test programs run as shards (GoogleTest's own sharding), so that ctest -jN keeps every core
# busy to the end instead of waiting for one long program. The end-to-end runs compute rather than wait
# (the client's fake clock steps as fast as it can), so their shards are many and short, for a short
# tail on any number of cores. A shard is named <folder>_<index>.
set(JICHUAN_TEST_SHARDS e2e=6 battle=3 handlers=2 scene=2)
function(jichuan_add_sharded_test name)
  set(shards 1)
  foreach(entry ${JICHUAN_TEST_SHARDS})
    if(entry MATCHES "^${name}=([0-9]+)$")
      set(shards ${CMAKE_MATCH_1})
    endif()
  endforeach()
  # The leak check leaves out only what the message bus library keeps (tests/leaks.supp): the programs
  # that start SDL's sound or video report it wherever DISPLAY is set.
  set(environment "JICHUAN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/leaks.supp:print_suppressions=0")
  if(shards EQUAL 1)
    add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}_${index} COMMAND test_${name} --gtest_brief=1)
    set_tests_properties(${name}_${index} PROPERTIES ENVIRONMENT
                         "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
file(GLOB TEST_DIRS CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${TEST_DIRS})
  get_filename_component(name ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR name STREQUAL "support")
    continue()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    continue()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE test_main test_support GTest::gtest GTest::gmock)
  target_compile_options(test_${name} PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})
  jichuan_common_headers(test_${name} test_headers_pie ${JICHUAN_TEST_HEADERS})
  jichuan_unity_batches(test_${name})
  jichuan_add_sharded_test(${name})
endforeach()

# The scripts answer --help with their usage and do nothing else.
add_test(NAME scripts_help COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/help_test.sh ${CMAKE_SOURCE_DIR})
# The README's way to read the logs (GBK, CRLF) reads one.
add_test(NAME readme_logs COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/readme_logs_test.sh ${CMAKE_SOURCE_DIR})
# scripts/run refuses to start the client without a game data folder and says how to give one.
add_test(NAME scripts_run_data COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/run_data_test.sh ${CMAKE_SOURCE_DIR})

# The end-to-end test runs the program and the scripted server as they are built.
if(TARGET test_e2e)
  add_dependencies(test_e2e jichuan jichuan_scripted_server)
  target_compile_definitions(test_e2e PRIVATE JICHUAN_CLIENT_PROGRAM="$<TARGET_FILE:jichuan>"
                                              JICHUAN_SCRIPTED_SERVER="$<TARGET_FILE:jichuan_scripted_server>")
endif()

# The window run drives the program in a real SDL window on a private X server (Xvfb, xdotool); it reads
# the window's picture and sends the close request through Xlib. Where no X server can start it says so
# on one line, which ctest counts as a skip.
if(TARGET test_sdl)
  find_package(X11 REQUIRED)
  add_dependencies(test_sdl jichuan jichuan_scripted_server)
  target_compile_definitions(test_sdl PRIVATE JICHUAN_CLIENT_PROGRAM="$<TARGET_FILE:jichuan>"
                                              JICHUAN_SCRIPTED_SERVER="$<TARGET_FILE:jichuan_scripted_server>")
  target_link_libraries(test_sdl PRIVATE X11::X11)
  # Preloaded into the program of the run, without the sanitizers (see the file).
  add_library(sdl_keep_libraries MODULE ${CMAKE_SOURCE_DIR}/tests/sdl/keep_libraries.c)
  target_compile_options(sdl_keep_libraries PRIVATE -fno-sanitize=all)
  target_link_options(sdl_keep_libraries PRIVATE -fno-sanitize=all)
  add_dependencies(test_sdl sdl_keep_libraries)
  target_compile_definitions(test_sdl PRIVATE JICHUAN_KEEP_LIBRARIES="$<TARGET_FILE:sdl_keep_libraries>"
                                              JICHUAN_SOURCE_DIR_TEXT="${CMAKE_SOURCE_DIR}")
  set_tests_properties(sdl PROPERTIES SKIP_REGULAR_EXPRESSION "sdl window run skipped: " TIMEOUT 120)
endif()

# fuzz/<target>.cpp defines LLVMFuzzerTestOneInput. Every build replays fuzz/seeds/<target>/ as a test;
# with JICHUAN_FUZZ (clang) the libFuzzer program is built as well. Both are one program for all targets
# (each a whole copy of the library under the sanitizers): every target file compiles once, into
# fuzz_targets, with its entry renamed to FuzzTarget_<target> (and the seed client's FuzzInputResult to
# FuzzInputResult_<target>), and a table written here names them, so that `replay TARGET FOLDER...` and
# `fuzz TARGET ...` choose the target by name. With JICHUAN_FUZZ the objects carry the fuzzer's coverage
# counters (the sanitizer runtime of the replay answers them), so that scripts/fuzz --brief links the
# libFuzzer program from the objects the test build made. The files named *_main.cpp are the programs'.
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
list(FILTER FUZZ_SOURCES EXCLUDE REGEX "_main\\.cpp$")
set(fuzz_declarations "")
set(fuzz_entries "")
foreach(src ${FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  set_property(SOURCE ${src} APPEND PROPERTY COMPILE_DEFINITIONS
               LLVMFuzzerTestOneInput=FuzzTarget_${name} FuzzInputResult=FuzzInputResult_${name})
  string(APPEND fuzz_declarations "extern \"C\" int FuzzTarget_${name}(const uint8_t* data, size_t size);\n"
         "std::string FuzzInputResult_${name}() __attribute__((weak));\n")
  string(APPEND fuzz_entries "    {\"${name}\", FuzzTarget_${name}, FuzzInputResult_${name}},\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/fuzz_target_table.cpp CONTENT
     "// The fuzz targets by name (written by cmake/Tests.cmake from the files of fuzz/).
#include \"fuzz_targets.h\"

${fuzz_declarations}
std::span<const TFuzzTarget> FuzzTargets() {
  static const TFuzzTarget kTargets[] = {
${fuzz_entries}  };
  return kTargets;
}
")
add_library(fuzz_targets OBJECT ${FUZZ_SOURCES} ${CMAKE_BINARY_DIR}/generated/fuzz_target_table.cpp)
target_include_directories(fuzz_targets PUBLIC ${CMAKE_SOURCE_DIR}/fuzz)
target_link_libraries(fuzz_targets PRIVATE test_support)
target_compile_options(fuzz_targets PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})
jichuan_common_headers(fuzz_targets fuzz_headers ${JICHUAN_TEST_HEADERS})
if(JICHUAN_FUZZ)
  target_compile_options(fuzz_targets PRIVATE -fsanitize=fuzzer-no-link)
endif()
# Both programs take the whole library ahead of the targets' objects (link options precede the objects).
# An inline function of a header is one copy in a program, the first the linker reads, and the library
# calls that copy too: read after the targets and the fixtures (-O0 in the Test configuration), the
# library would run the -O0 copy of any target or fixture of the program, and the targets' union of them
# made npc_files fuzz a twentieth as fast. Read first, the library keeps its own copies.
set(JICHUAN_WHOLE_LIBRARY_FIRST "LINKER:--whole-archive" $<TARGET_FILE:jichuan_core> "LINKER:--no-whole-archive")
add_executable(replay ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp $<TARGET_OBJECTS:fuzz_targets>)
target_include_directories(replay PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
target_link_libraries(replay PRIVATE test_support)
target_link_options(replay PRIVATE ${JICHUAN_WHOLE_LIBRARY_FIRST})
target_compile_options(replay PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})
jichuan_common_headers(replay test_headers_pie ${JICHUAN_TEST_HEADERS})
foreach(src ${FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_test(NAME fuzz_seeds_${name} COMMAND replay ${name} ${CMAKE_SOURCE_DIR}/fuzz/seeds/${name})
endforeach()
# The seed replays run in the sanitizer build (clang, -Werror); the release build leaves them out of its
# default target (scripts/build release replay still builds them), which keeps a cold CI run on two cores
# within its half hour.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set_target_properties(replay fuzz_targets PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
if(JICHUAN_FUZZ)
  add_executable(fuzz ${CMAKE_SOURCE_DIR}/fuzz/fuzz_main.cpp $<TARGET_OBJECTS:fuzz_targets>)
  target_include_directories(fuzz PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_options(fuzz PRIVATE -fsanitize=fuzzer ${JICHUAN_WHOLE_LIBRARY_FIRST})
  target_link_libraries(fuzz PRIVATE test_support)
  target_compile_options(fuzz PRIVATE ${JICHUAN_TEST_CODE_OPTIONS})
  # The sanitizer build replays the seeds through replay; the libFuzzer program is linked when asked
  # for, as scripts/fuzz does.
  if(CMAKE_BUILD_TYPE STREQUAL "Test")
    set_target_properties(fuzz PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endif()

# bench/<name>.cpp -> bench_<name> (run by scripts/bench on the release build)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_compile_options(bench_${name} PRIVATE ${JICHUAN_BENCH_CODE_OPTIONS})
  target_link_libraries(bench_${name} PRIVATE bench_support benchmark::benchmark benchmark::benchmark_main)
  # Benchmarks are measured on the release build, which CI builds too; the sanitizer build leaves them
  # out of its default target (scripts/build test bench_NAME still builds one).
  if(CMAKE_BUILD_TYPE STREQUAL "Test")
    set_target_properties(bench_${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endforeach()

# The window test opens every window of the factory list: the whole library is linked into it, so that
# each window's registration is present even where no test names the window.
if(TARGET test_ui)
  target_link_options(test_ui PRIVATE "LINKER:--whole-archive" $<TARGET_FILE:jichuan_core> "LINKER:--no-whole-archive")
endif()

# A fresh clone has no timings of earlier runs, so ctest would start the tests in the order they were
# added and could leave the longest for last, on one core while the others idle. The longest ones are
# named here with their rough seconds (test programs under the sanitizers on one core), so that ctest -jN
# starts them first; a shard of a sharded program counts its share.
set(JICHUAN_TEST_COSTS fuzz_seeds_server_messages=100 handlers=70 e2e=320 features=40 battle=20 scene=30 ui=17
    shell=18)
foreach(entry ${JICHUAN_TEST_COSTS})
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 seconds)
  if(TEST ${name})
    set_tests_properties(${name} PROPERTIES COST ${seconds})
    continue()
  endif()
  set(shards 1)
  foreach(shard_entry ${JICHUAN_TEST_SHARDS})
    if(shard_entry MATCHES "^${name}=([0-9]+)$")
      set(shards ${CMAKE_MATCH_1})
    endif()
  endforeach()
  math(EXPR share "${seconds} / ${shards}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    if(TEST ${name}_${index})
      set_tests_properties(${name}_${index} PROPERTIES COST ${share})
    endif()
  endforeach()
endforeach()
