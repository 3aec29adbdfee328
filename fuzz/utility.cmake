# The catalogue builder on any -listxml text (the vectorised scan checked
# against the plain one) and the mame32jp.lst reader on any bytes.
vorlane_add_fuzzer(fuzz_utility_builder ${CMAKE_CURRENT_SOURCE_DIR}/utility_builder_fuzz.cpp LIBS vorlane_utility)
vorlane_add_fuzzer(fuzz_utility_mame32jp ${CMAKE_CURRENT_SOURCE_DIR}/utility_mame32jp_fuzz.cpp LIBS vorlane_utility)
# The code under test carries the coverage and sanitizer instrumentation too.
target_compile_options(vorlane_utility PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
