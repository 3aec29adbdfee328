/*
 * Cuts a process's output, which arrives in arbitrary chunks, into whole lines, and shuts such a
 * process down.
 */
#include "emulator/process_output.h"

namespace vorlane {

void takeWholeLines(QByteArray& partial, const QByteArray& output, const std::function<void(QStringView)>& take) {
    partial += output;
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = partial.indexOf('\n', start);
        if (nl < 0) break;
        take(QString::fromUtf8(partial.constData() + start, nl - start));
        start = nl + 1;
    }
    partial.remove(0, start);
}

void stopProcess(std::unique_ptr<QProcess>& process, const QObject* listener) {
    QProcess* p = process.release();
    // Disconnecting comes first: waitForFinished() emits finished(), which would otherwise reach
    // the listener.
    p->disconnect(listener);
    p->kill();
    p->waitForFinished(2000);
    p->deleteLater();
}

}  // namespace vorlane
