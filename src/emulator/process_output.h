#pragma once
// What the emulator's background checks (-verifyroms, -verifysoftlist) share
// in reading the process they run: its output taken a whole line at a time,
// and the process stopped without a word more from it.

#include <QByteArray>
#include <QProcess>
#include <QStringView>
#include <functional>
#include <memory>

namespace vorlane {

// Adds `output` to `partial` and hands every whole line in it to `take`
// (without its LF); what follows the last LF stays in `partial`.
void takeWholeLines(QByteArray& partial, const QByteArray& output, const std::function<void(QStringView)>& take);

// Kills the process, no longer listening to it, and lets it go; `process`
// is empty afterwards.
void stopProcess(std::unique_ptr<QProcess>& process, const QObject* listener);

}  // namespace vorlane
