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
  set(CMAKE_CXX_FLAGS_TEST "-O1 -g")
  set(CMAKE_C_FLAGS_TEST "-O1 -g")
  add_compile_options(-Werror ${JICHUAN_SANITIZE})
  add_link_options(${JICHUAN_SANITIZE})
endif()
