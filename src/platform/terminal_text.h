#pragma once
// Text from files (catalogue values, history entries, file names) as
// vorlane-tool prints it: control characters, which a terminal would act on
// (ESC sequences, BEL, NUL), and the bidirectional overrides, which reorder
// what follows, are shown as "\x1b" / "\u202e" escapes; everything else is
// copied byte for byte.

#include <QByteArray>
#include <QStringView>
#include <cstddef>
#include <string_view>

namespace vorlane {

// The most bytes either writer puts out per byte of its input ("\x1b" for
// one byte).
inline constexpr std::size_t kEscapedBytesPerByte = 4;

// Writes UTF-8 text as one output line at `out` and returns the end: tabs and
// line breaks become spaces. `out` has room for kEscapedBytesPerByte bytes
// per byte of `text`.
char* putEscapedLine(char* out, std::string_view text);
// The same for text of several lines: line feeds and tabs stay, a carriage
// return stays before a line feed and ends the line by itself otherwise (it
// becomes a line feed).
char* putEscapedLines(char* out, std::string_view text);

QByteArray escapedLine(std::string_view text);
QByteArray escapedLine(QStringView text);
QByteArray escapedLines(std::string_view text);
QByteArray escapedLines(QStringView text);

}  // namespace vorlane
