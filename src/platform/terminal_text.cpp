/*
 * Rewrites UTF-8 text so that control characters and bidirectional overrides show as visible
 * escapes. One template serves both kinds of writer, with its flag deciding at compile time what
 * becomes of line breaks and tabs. The QByteArray forms reserve the worst case, let the same
 * writer fill it and cut the result to length.
 */
#include "platform/terminal_text.h"

namespace vorlane {

namespace {

template <bool KeepLines> char* putEscaped(char* out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = s + text.size();
    auto escape = [&out](char kind, unsigned code, int digits) {
        *out++ = '\\';
        *out++ = kind;
        // Goes from the highest digit down: 0x1b in two digits takes shifts 4 and 0 and gives "1",
        // "b".
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *out++ = kHex[(code >> shift) & 0xf];
    };
    while (s < end) {
        const unsigned char c = *s;
        // Printable ASCII first: nearly every byte of the files is one.
        if (c >= 0x20 && c < 0x7f) {  // NOLINT(bugprone-branch-clone): the last branch copies the rest of UTF-8
            *out++ = char(c);
            ++s;
        } else if (c == '\t' || c == '\n' || c == '\r') {
            // A carriage return that ends the text counts as alone too, hence the length test
            // before s[1] is read.
            if constexpr (KeepLines) *out++ = c == '\r' && (end - s < 2 || s[1] != '\n') ? '\n' : char(c);
            else *out++ = ' ';
            ++s;
        } else if (c < 0x80) {  // the other C0 controls and DEL
            escape('x', c, 2);
            ++s;
        } else if (c == 0xC2 && end - s >= 2 && s[1] <= 0x9F) {  // U+0080..U+009F
            escape('x', s[1], 2);
            s += 2;
        } else if (c == 0xE2 && end - s >= 3 &&
                   ((s[1] == 0x80 && s[2] >= 0xAA && s[2] <= 0xAE) || (s[1] == 0x81 && s[2] >= 0xA6 && s[2] <= 0xA9))) {
            // Puts the code point together from its bytes: E2 80 AE gives 0x2000 | 0 | 0x2E =
            // 0x202E.
            escape('u', 0x2000u | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu), 4);  // U+202A..E, U+2066..9
            s += 3;
        } else {
            *out++ = char(c);
            ++s;
        }
    }
    return out;
}

template <bool KeepLines> QByteArray escaped(std::string_view text) {
    QByteArray result(qsizetype(text.size() * kEscapedBytesPerByte), Qt::Uninitialized);
    result.truncate(putEscaped<KeepLines>(result.data(), text) - result.data());
    return result;
}

std::string_view viewOf(const QByteArray& bytes) { return {bytes.constData(), size_t(bytes.size())}; }

}  // namespace

char* putEscapedLine(char* out, std::string_view text) { return putEscaped<false>(out, text); }
char* putEscapedLines(char* out, std::string_view text) { return putEscaped<true>(out, text); }

QByteArray escapedLine(std::string_view text) { return escaped<false>(text); }
// The temporary from toUtf8() lives until the whole expression is done, so the view stays valid
// while it is read.
QByteArray escapedLine(QStringView text) { return escaped<false>(viewOf(text.toUtf8())); }
QByteArray escapedLines(std::string_view text) { return escaped<true>(text); }
QByteArray escapedLines(QStringView text) { return escaped<true>(viewOf(text.toUtf8())); }

}  // namespace vorlane
