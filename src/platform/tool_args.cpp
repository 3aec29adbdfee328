/*
 * Turns the command line into parsed arguments and carries a verb's output to descriptor 1 without
 * losing an error. toolArgument() marks bytes it cannot decode as lone low surrogates, which
 * parseToolArgs() looks for before it sorts the arguments by the verb's syntax. StandardOutput
 * keeps the first write error until finish(), which has to run last because it closes the
 * descriptor.
 */
#include "platform/tool_verbs.h"

#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace vorlane {

namespace {

// The length of the well-formed UTF-8 sequence at `s`, 0 when there is none
// (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point above U+10FFFF).
int utf8SequenceLength(const unsigned char* s, const unsigned char* end) {
    const unsigned c = s[0];
    if (c < 0x80) return 1;
    int length;
    unsigned code, least;
    if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F, least = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F, least = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07, least = 0x10000;
    else return 0;
    // Has to come before the loop, which reads up to s[length - 1].
    if (end - s < length) return 0;
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (s[i] & 0x3F);
    }
    // Bit patterns alone let E0 80 80 through, but it decodes to 0, below the 0x800 a three-byte
    // form starts at. E2 82 AC gives 0x20AC and passes.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// A byte of an argument that no character stands for (see toolArgument).
bool isUndecodedByte(QStringView text, qsizetype i) {
    const char16_t u = text[i].unicode();
    // After a high surrogate the unit is half of a real character: U+10080 is D800 DC80 and must
    // not be refused.
    return u >= 0xDC80 && u <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
}

// The argument as a message shows it: bytes that are no characters as "\xff".
QString shownArgument(QStringView text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isUndecodedByte(text, i))
            shown += QStringLiteral("\\x%1").arg(unsigned(text[i].unicode() - 0xDC00), 2, 16, QLatin1Char('0'));
        else shown += text[i];
    }
    return shown;
}

}  // namespace

QString toolArgument(const char* argument) {
    const QByteArrayView bytes(argument);
    QString text = QFile::decodeName(argument);
    // Decoding may replace bytes without reporting it, so only encoding back to the same bytes
    // proves that nothing was lost.
    if (QFile::encodeName(text) == bytes) return text;
    QString kept;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = s + bytes.size();
    while (s < end) {
        if (const int n = utf8SequenceLength(s, end)) {
            kept += QString::fromUtf8(reinterpret_cast<const char*>(s), n);
            s += n;
        } else {
            // Byte 0xff becomes U+DCFF, which shownArgument() turns back into "\xff". ASCII bytes
            // never get here, as they are sequences of length 1.
            kept += QChar(char16_t(0xDC00 + *s++));
        }
    }
    return kept;
}

int toolUsageError(QTextStream& err, const VerbSyntax& syntax, const QString& why) {
    err << "vorlane-tool " << syntax.verb << ": " << why << " (usage: vorlane-tool " << syntax.usage << ")\n";
    return 2;
}

std::optional<ParsedArgs> parseToolArgs(const VerbSyntax& syntax, const QStringList& args, QTextStream& err) {
    // A file name the arguments cannot give exactly would name another file.
    for (const QString& a : args) {
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (isUndecodedByte(a, i)) {
                err << "vorlane-tool " << syntax.verb << ": " << shownArgument(a)
                    << " cannot name a file exactly: it is not valid in the locale's encoding (UTF-8)\n";
                return std::nullopt;
            }
        }
    }
    ParsedArgs p;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Splits at the first "=", so "--opt=a=b" has the value "a=b".
        const qsizetype eq = a.startsWith(QLatin1String("--")) ? a.indexOf(QLatin1Char('=')) : -1;
        if (eq > 0 && syntax.valueOptions.contains(a.left(eq))) {
            p.options[a.left(eq)] << a.mid(eq + 1);
        } else if (a == QLatin1String("-o") || syntax.valueOptions.contains(a)) {
            if (i + 1 >= args.size()) {
                toolUsageError(err, syntax, QStringLiteral("%1 needs a value").arg(a));
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like, even with a leading dash. A
            // repeated -o replaces the earlier one, while named options collect their values.
            if (a == QLatin1String("-o")) p.output = args[++i];
            else p.options[a] << args[++i];
        } else if (syntax.flags.contains(a)) {
            p.options[a] << QString();
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            // A flag written with a value ("--flag=x") ends here too; a lone "-" is positional.
            toolUsageError(err, syntax, QStringLiteral("unknown option %1").arg(a));
            return std::nullopt;
        } else {
            p.positional << a;
        }
    }
    // The last test is true when -o is needed but empty, and when it is given but not allowed.
    if (p.positional.size() < syntax.minPositional || p.positional.size() > syntax.maxPositional ||
        p.output.isEmpty() == syntax.output) {
        toolUsageError(err, syntax, QString::fromLatin1(syntax.needs));
        return std::nullopt;
    }
    return p;
}

StandardOutput::StandardOutput() {
    // Descriptor 1 closed from the start (">&-"): it gets /dev/null opened
    // for reading, so that no file the verb opens takes its place (and its
    // output), and a write fails as it should.
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // open() takes the lowest free number, so with descriptor 0 closed as well it returns 0
        // and the file has to be moved to 1.
        if (fd >= 0 && fd != STDOUT_FILENO) {
            ::dup2(fd, STDOUT_FILENO);
            ::close(fd);
        }
    }
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::writeData(const char* data, qint64 size) {
    if (m_error) return -1;
    qint64 done = 0;
    // write() may take only part of the data, so the rest is offered again; an interrupted call is
    // repeated.
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_error = n < 0 ? errno : ENOSPC;
            setErrorString(systemErrorText(m_error));
            return -1;
        }
        done += n;
    }
    return done;
}

bool StandardOutput::finish(QTextStream& stream, QTextStream& err) {
    // Flushing runs writeData() on what the stream still holds, so m_error is final only after it.
    stream.flush();
    int error = m_error;
    if (!error && stream.status() != QTextStream::Ok) error = EIO;
    // Some file systems report a failed write only on close. An earlier error is kept, as it is
    // the cause.
    if (::close(STDOUT_FILENO) != 0 && !error && errno != EINTR) error = errno;
    QIODevice::close();
    if (!error) return true;
    err << "vorlane-tool: write error: " << systemErrorText(error) << '\n';
    err.flush();
    return false;
}

}  // namespace vorlane
