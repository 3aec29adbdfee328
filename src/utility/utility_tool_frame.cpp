#include "utility/utility_tool_frame.h"

#include "platform/platform.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <memory>

namespace vorlane {

UtilityToolFrame::UtilityToolFrame(SettingsStore& settings, Platform& platform, QProgressBar* indicator)
    : m_settings(settings), m_platform(platform), m_indicator(indicator) {}

void UtilityToolFrame::startIndicator() { m_indicator->setRange(0, 0); }

void UtilityToolFrame::stopIndicator() {
    m_indicator->setRange(0, 1);
    m_indicator->setValue(0);
}

void UtilityToolFrame::choosePath(QLineEdit* field, SettingsKey key, bool files, bool folders) {
    OpenPanelRequest r;
    r.canChooseFiles = files;
    r.canChooseDirectories = folders;
    r.allowsMultipleSelection = false;
    r.treatsPackagesAsItems = true;  // no browsing into packages
    const QStringList chosen = m_platform.runOpenPanel(r);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    field->setText(chosen.first());
    m_settings.setString(key, chosen.first());
    m_settings.synchronize();
}

ProgressCallback UtilityToolFrame::paintingProgress() const {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer](qint64, qint64) {
        if (timer->elapsed() > 100) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            timer->restart();
        }
        return true;
    };
}

void UtilityToolFrame::playFinishedSound() const { m_platform.playSound(QString::fromLatin1(kToolFinishedSound)); }

}  // namespace vorlane
