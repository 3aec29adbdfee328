#include "platform/tool_verbs.h"

#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace vorlane {

int toolUsageError(QTextStream& err, const VerbSyntax& syntax, const QString& why) {
    err << "vorlane-tool " << syntax.verb << ": " << why << " (usage: vorlane-tool " << syntax.usage << ")\n";
    return 2;
}

std::optional<ParsedArgs> parseToolArgs(const VerbSyntax& syntax, const QStringList& args, QTextStream& err) {
    ParsedArgs p;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const qsizetype eq = a.startsWith(QLatin1String("--")) ? a.indexOf(QLatin1Char('=')) : -1;
        if (eq > 0 && syntax.valueOptions.contains(a.left(eq))) {
            p.options[a.left(eq)] << a.mid(eq + 1);
        } else if (a == QLatin1String("-o") || syntax.valueOptions.contains(a)) {
            if (i + 1 >= args.size()) {
                toolUsageError(err, syntax, QStringLiteral("%1 needs a value").arg(a));
                return std::nullopt;
            }
            if (a == QLatin1String("-o")) p.output = args[++i];
            else p.options[a] << args[++i];
        } else if (syntax.flags.contains(a)) {
            p.options[a] << QString();
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            toolUsageError(err, syntax, QStringLiteral("unknown option %1").arg(a));
            return std::nullopt;
        } else {
            p.positional << a;
        }
    }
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
    stream.flush();
    int error = m_error;
    if (!error && stream.status() != QTextStream::Ok) error = EIO;
    if (::close(STDOUT_FILENO) != 0 && !error && errno != EINTR) error = errno;
    QIODevice::close();
    if (!error) return true;
    err << "vorlane-tool: write error: " << systemErrorText(error) << '\n';
    err.flush();
    return false;
}

}  // namespace vorlane
