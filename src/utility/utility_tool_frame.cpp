/*
 * Gives the utility tools their common window work: path fields tied to settings, result tables,
 * failure messages and the busy indicator. A path picked in the open panel goes to its field and
 * is then stored and flushed. The settings, platform and indicator are borrowed and must outlive
 * the frame.
 */
#include "utility/utility_tool_frame.h"

#include "platform/platform.h"
#include "settings/settings_binding.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <memory>

namespace vorlane {

UtilityToolFrame::UtilityToolFrame(SettingsStore& settings, Platform& platform, QProgressBar* indicator)
    : m_settings(settings), m_platform(platform), m_indicator(indicator) {}

// An empty range makes QProgressBar show its busy animation instead of a percentage.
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
    // A cancelled panel leaves both the field and the stored path as they were.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    field->setText(chosen.first());
    m_settings.setString(key, chosen.first());
    m_settings.synchronize();
}

void UtilityToolFrame::bindPathField(QObject* context, QLineEdit* field, QPushButton* chooser, SettingsKey key,
                                     bool files, bool folders) {
    bindLineEdit(field, m_settings, key);
    QObject::connect(chooser, &QPushButton::clicked, context,
                     [this, field, key, files, folders] { choosePath(field, key, files, folders); });
}

QStandardItemModel* UtilityToolFrame::makeResultModel(QTableView* table, const QStringList& headers,
                                                      QObject* owner) const {
    auto* model = new QStandardItemModel(0, int(headers.size()), owner);
    model->setHorizontalHeaderLabels(headers);
    table->setModel(model);
    return model;
}

void UtilityToolFrame::clearResults(QLabel* status, QTableView* table, QStandardItemModel* model) const {
    status->setText(QString());
    if (model->rowCount() == 0) return;
    // Index -1 means no sorted column, so no stale arrow remains over the emptied table.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    model->removeRows(0, model->rowCount());
}

void UtilityToolFrame::reportFailure(QLabel* status, const QString& reason, bool beep) const {
    status->setText(reason);
    if (beep) m_platform.beep();
}

// The callback may be copied as a std::function; the shared timer gives the copies one clock.
ProgressCallback UtilityToolFrame::paintingProgress() const {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer](qint64, qint64) {
        if (timer->elapsed() > 100) {
            // Leaving out user input keeps a click from starting another tool in the middle of
            // this run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            timer->restart();
        }
        // Never cancels the tool.
        return true;
    };
}

void UtilityToolFrame::playFinishedSound() const { m_platform.playSound(QString::fromLatin1(kToolFinishedSound)); }

}  // namespace vorlane
