# Compiler warnings for every target of the project. Qt, GoogleTest and the
# other libraries come in as system headers, so their warnings stay quiet.
# VORLANE_WARNINGS_AS_ERRORS is on in CI (scripts/vorlane.sh sets it when
# CI=true) and off otherwise, so that a newer compiler's new warning does not
# stop a local build.
option(VORLANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
  if(VORLANE_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
  endif()
endif()

# In the program's own code, text from char arrays becomes a QString only
# through a named conversion (QStringLiteral, QLatin1String,
# QString::fromUtf8), never silently. tests/ and bench/ take this back with
# remove_definitions(): their tables of literals read better plain.
add_compile_definitions(QT_NO_CAST_FROM_ASCII)

# And Qt's other strict conversions: no implicit QString to char array, no
# QUrl from a QString, no QByteArray to char pointer, no narrowing in
# connections, no Q_FOREACH.
add_compile_definitions(QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
