# History and mameinfo files of any content: the .dat search and the XML
# reader must neither crash nor read out of bounds.
vorlane_add_fuzzer(fuzz_history ${CMAKE_CURRENT_SOURCE_DIR}/history_fuzz.cpp LIBS vorlane_media)
