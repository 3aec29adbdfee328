#include "platform/tool_verbs.h"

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

}  // namespace vorlane
