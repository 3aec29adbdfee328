#include "utility/existence_report_controller.h"

#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "utility/existence_report.h"
#include "utility/utility_tool_frame.h"

#include "ui_UtilityWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>

namespace vorlane {

namespace {
// The existence column's English word, as the report file writes it.
constexpr int kReportWordRole = Qt::UserRole + 1;
}  // namespace

ExistenceReportController::ExistenceReportController(Ui::UtilityWindow& form, UtilityToolFrame& frame, QObject* parent)
    : QObject(parent), m_ui(form), m_frame(frame),
      m_rows(frame.makeResultModel(form.reportTable, {tr("ROM"), tr("Existence")}, this)) {
    // The path fields are bound to their settings: a path typed or chosen
    // here, on the separation tab or in the preferences shows in all of them.
    m_frame.bindPathField(this, m_ui.listfullTextField2, m_ui.button_listfull2, Key::listfullPath, true, false);
    m_frame.bindPathField(this, m_ui.rompathTextField2, m_ui.button_romfolder2, Key::romsPath, false, true);
    connect(m_ui.button_check2, &QPushButton::clicked, this, &ExistenceReportController::checkRoms);
    connect(m_ui.button_save, &QPushButton::clicked, this, &ExistenceReportController::saveReport);
}

void ExistenceReportController::clear() { m_frame.clearResults(m_ui.infoTextField2, m_ui.reportTable, m_rows); }

void ExistenceReportController::checkRoms() {
    QLabel* status = m_ui.infoTextField2;
    status->setText(QCoreApplication::translate("vorlane::UtilityText", ExistenceText::kChecking));
    m_frame.startIndicator();
    ExistenceResult r =
        checkRomExistence(m_ui.listfullTextField2->text(), m_ui.rompathTextField2->text(), m_frame.paintingProgress());
    if (!r.ok) {
        m_frame.stopIndicator();
        m_frame.reportFailure(status, r.statusText, r.shouldBeep());
        return;
    }
    clear();
    m_found = r.fNumber;
    m_notFound = r.nNumber;
    m_rows->setRowCount(int(r.rows.size()));
    for (int i = 0; i < r.rows.size(); ++i) {
        m_rows->setItem(i, 0, new QStandardItem(r.rows[i].romlistfull));
        // The table shows the word in the interface's language; the report
        // file keeps the English one (kept as the item's data).
        auto* existence = new QStandardItem(
            QCoreApplication::translate("vorlane::UtilityText", r.rows[i].existence.toUtf8().constData()));
        existence->setData(r.rows[i].existence, kReportWordRole);
        m_rows->setItem(i, 1, existence);
    }
    // The rows come sorted by result; the indicator shows it (a stable sort
    // keeps their order).
    m_ui.reportTable->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    status->setText(r.statusText);
    m_frame.playFinishedSound();
    m_frame.stopIndicator();
}

void ExistenceReportController::saveReport() {
    if (m_rows->rowCount() == 0) {
        m_frame.platform().beep();
        m_ui.infoTextField2->setText(QCoreApplication::translate("vorlane::UtilityText", ExistenceText::kNoReport));
        return;
    }
    QList<ExistenceRow> rows;
    rows.reserve(m_rows->rowCount());
    for (int i = 0; i < m_rows->rowCount(); ++i)
        rows.append({m_rows->item(i, 0)->text(), m_rows->item(i, 1)->data(kReportWordRole).toString()});
    const QByteArray report = existenceReportText(rows, m_found, m_notFound);
    const QString path = m_frame.platform().runSavePanel(
        {.title = tr("Save Report file"), .defaultFileName = tr("ROM Existence Report.txt")});
    if (path.isEmpty()) return;
    saveExistenceReport(m_frame.platform(), path, report);
}

}  // namespace vorlane
