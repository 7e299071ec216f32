# Compiler flags of the two configurations: Release (hardened, vectorised) and Test (sanitizers); both -Werror.
set(JICHUAN_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)
add_compile_options(${JICHUAN_WARNINGS})

# A precompiled header of clang without the time stamps of its headers, which ccache can cache.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# lld links the many test, replay and benchmark programs (each takes the whole library) several times
# faster than ld.bfd; the result is the same program.
find_program(JICHUAN_LLD ld.lld)
if(JICHUAN_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  # -O3: g++ vectorises the blitters only there; x86-64-v2 is the base target of the machines we run on.
  set(CMAKE_CXX_FLAGS_RELEASE "-O3 -DNDEBUG")
  set(CMAKE_C_FLAGS_RELEASE "-O3 -DNDEBUG")
  # -Werror: the optimiser's warnings (-Wmaybe-uninitialized, -Wstringop-overflow, -Wrestrict) appear only
  # here, and CI builds this configuration, so a new one fails the run instead of scrolling by.
  add_compile_options(-march=x86-64-v2 -D_FORTIFY_SOURCE=3 -D_GLIBCXX_ASSERTIONS -fstack-protector-strong -Werror)
  # The test programs, their fixtures and the seed replays compile at -O1, in half the time of -O3: they
  # are built so that the whole configuration holds under g++'s warnings (the tests run in the Test
  # configuration, under the sanitizers), and their build at -O3 would take a cold CI run on two cores
  # past its half hour. The program, the library and the benchmarks keep -O3.
  set(JICHUAN_TEST_CODE_OPTIONS -O1)
  add_link_options(-pie -Wl,-z,relro,-z,now)
elseif(CMAKE_BUILD_TYPE STREQUAL "Test")
  if(JICHUAN_FUZZ AND JICHUAN_FUZZ_COVERAGE)
    # Coverage guidance for the library code the fuzz targets reach, not only the targets themselves.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  set(JICHUAN_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Line tables are all that the sanitizers' reports need; full debug information (variable locations at
  # -O1) takes 40 % of the library's compile time. Configure with -DJICHUAN_DEBUG_INFO=-g for a debugger.
  set(JICHUAN_DEBUG_INFO -g1 CACHE STRING "Debug information of the Test configuration (-g1: line tables)")
  set(CMAKE_CXX_FLAGS_TEST "-O1 ${JICHUAN_DEBUG_INFO}")
  set(CMAKE_C_FLAGS_TEST "-O1 ${JICHUAN_DEBUG_INFO}")
  if(NOT (JICHUAN_FUZZ AND JICHUAN_FUZZ_COVERAGE))
    # The tests, their fixtures, the seed replays and the benchmark programs compile at -O0, in half the
    # time that -O1 takes under the sanitizers; the library keeps -O1 (speed of the tests, and the
    # warnings that only the optimiser finds). The fuzz configuration (coverage-guided library) keeps -O1
    # everywhere: fuzzing wants speed.
    set(JICHUAN_TEST_CODE_OPTIONS -O0)
    set(JICHUAN_BENCH_CODE_OPTIONS -O0)
  endif()
  add_compile_options(-Werror ${JICHUAN_SANITIZE})
  add_link_options(${JICHUAN_SANITIZE})
endif()

# Includes HEADERS at the top of every source of TARGET, as a precompiled header would.
function(jichuan_include_everywhere target)
  foreach(header ${ARGN})
    target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
  endforeach()
endfunction()

# Gives every source of TARGET the (standard and library) HEADERS: under clang precompiled, once for all
# the targets that name the same OWNER (built by OWNER, whose flags theirs match); under g++ included on
# the command line (a .gch differs from build to build, a memory image, so ccache would miss every file
# that uses it in another clone or a fresh build folder; and g++ gains little from it).
function(jichuan_common_headers target owner)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    jichuan_include_everywhere(${target} ${ARGN})
  elseif(target STREQUAL owner)
    list(TRANSFORM ARGN REPLACE "(.+)" "<\\1>" OUTPUT_VARIABLE headers)
    target_precompile_headers(${target} PRIVATE ${headers})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# Compiles the sources of TARGET below src/ in unity batches of up to JICHUAN_UNITY_BATCH_FILES files of one
# folder, of even size (33 files make batches of 17 and 16, not 32 and 1); the files of ALONE (paths from the
# source folder) and every source outside src/ compile alone. A file of ALONE keeps its place in the count,
# so that listing it moves no other file to another batch. A batch of more than JICHUAN_UNITY_BATCH_BYTES of
# source is cut in two halves (a batch takes time by the code it holds, and the longest one ends a build on
# few cores); the other batches stay as they are. Compiling the library cold takes 16 % less CPU time with
# sixteen files than with eight under g++ -O3 and 7 to 9 % less under clang with the sanitizers, and with
# 32 files than with sixteen another 4 % under clang (the longest batch of 32 takes 43 s of some 18
# CPU-minutes; the largest holds 313 KB, so none is cut today). The release build keeps sixteen: with 32,
# g++ saved 4 % and the same blitter code pasted a keyed sprite 10 % slower, laid out otherwise. Both can
# be set when configuring (-D...) to measure.
if(NOT DEFINED JICHUAN_UNITY_BATCH_FILES)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(JICHUAN_UNITY_BATCH_FILES 16)
  else()
    set(JICHUAN_UNITY_BATCH_FILES 32)
  endif()
endif()
if(NOT DEFINED JICHUAN_UNITY_BATCH_BYTES)
  math(EXPR JICHUAN_UNITY_BATCH_BYTES "${JICHUAN_UNITY_BATCH_FILES} * 12500")
endif()
function(jichuan_folder_batches target alone)
  get_target_property(sources ${target} SOURCES)
  set(folders "")
  set(alone_files "")
  foreach(src ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${src})
    if(NOT relative MATCHES "^src/")
      continue()
    endif()
    get_filename_component(folder ${relative} DIRECTORY)
    string(MAKE_C_IDENTIFIER ${folder} key)
    list(APPEND folders ${key})
    list(APPEND files_${key} ${src})
    if(relative IN_LIST alone)
      list(APPEND alone_files ${src})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key ${folders})
    list(LENGTH files_${key} count)
    math(EXPR batches "(${count} + ${JICHUAN_UNITY_BATCH_FILES} - 1) / ${JICHUAN_UNITY_BATCH_FILES}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    # The batch of each file and the bytes of each batch.
    set(index 0)
    foreach(src ${files_${key}})
      math(EXPR batch "${index} / ${size}")
      if(NOT src IN_LIST alone_files)
        file(SIZE ${src} bytes)
        if(NOT DEFINED bytes_${key}_${batch})
          set(bytes_${key}_${batch} 0)
        endif()
        math(EXPR bytes_${key}_${batch} "${bytes_${key}_${batch}} + ${bytes}")
        list(APPEND batch_${key}_${batch} ${src})
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    math(EXPR last "${count} / ${size}")
    foreach(batch RANGE ${last})
      set(group ${key}_${batch})
      list(LENGTH batch_${group} members)
      math(EXPR half "${members} / 2")
      set(at 0)
      foreach(src ${batch_${group}})
        if(bytes_${group} GREATER JICHUAN_UNITY_BATCH_BYTES AND at GREATER_EQUAL half)
          set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${group}_b)
        else()
          set_source_files_properties(${src} PROPERTIES UNITY_GROUP ${group})
        endif()
        math(EXPR at "${at} + 1")
      endforeach()
    endforeach()
  endforeach()
  # Sources without a group compile alone.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A class of a file's anonymous namespace may be the type of a member or base; inside a batch the file
  # is an included one, where g++ would take that for a header's mistake.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
