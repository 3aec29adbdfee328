#pragma once
// Text that the tool writes to a terminal: one value on one line, with
// nothing in it that a terminal would act on.

#include <QString>
#include <cstddef>
#include <string_view>

namespace vorlane {

// The most bytes terminalLine() writes for one byte of its value ("\x1b").
inline constexpr std::size_t kTerminalBytesPerByte = 4;

// Writes a value (UTF-8) on one output line at `out` and returns the end:
// tabs and line breaks become spaces; other control characters (ESC and the
// like, which a terminal would act on) and the bidirectional overrides are
// shown as "\x1b" / "\u202e" escapes. `out` has room for
// kTerminalBytesPerByte bytes per byte of the value.
char* putTerminalLine(char* out, std::string_view value);
// The same for a QString.
QString terminalLine(const QString& value);

}  // namespace vorlane
