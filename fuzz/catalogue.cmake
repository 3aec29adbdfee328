# libFuzzer target for the catalogue reader. The reader's sources are
# compiled into the fuzzer itself so that they carry its instrumentation.
vorlane_add_fuzzer(catalogue_reader_fuzz
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_reader_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/src/catalogue/catalogue_file.cpp
  ${CMAKE_SOURCE_DIR}/src/catalogue/catalogue_scanner.cpp
  ${CMAKE_SOURCE_DIR}/src/catalogue/game_record.cpp
  LIBS vorlane_platform pugixml::pugixml Qt6::Core)
