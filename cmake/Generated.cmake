# Sources generated at build time: the built-in GB/Big5 code tables, derived from iconv's code sets and
# OpenCC's single-character tables by tools/gen_code_tables.cpp (the output is never committed).
add_executable(gen_code_tables ${CMAKE_SOURCE_DIR}/tools/gen_code_tables.cpp)
target_link_libraries(gen_code_tables PRIVATE PkgConfig::OPENCC)
if(Iconv_FOUND AND NOT Iconv_IS_BUILT_IN)
  target_link_libraries(gen_code_tables PRIVATE Iconv::Iconv)
endif()

set(JICHUAN_CODE_TABLE_DATA ${CMAKE_BINARY_DIR}/generated/code_table_data.cpp)
add_custom_command(
  OUTPUT ${JICHUAN_CODE_TABLE_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND gen_code_tables ${JICHUAN_CODE_TABLE_DATA}
  DEPENDS gen_code_tables
  COMMENT "Generating the built-in GB/Big5 code tables"
  VERBATIM)
list(APPEND JICHUAN_GENERATED_SOURCES ${JICHUAN_CODE_TABLE_DATA})
