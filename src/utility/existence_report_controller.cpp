#include "utility/existence_report_controller.h"

#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_binding.h"
#include "settings/settings_store.h"
#include "utility/existence_report.h"
#include "utility/utility_tool_frame.h"

#include "ui_UtilityWindow.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace vorlane {

ExistenceReportController::ExistenceReportController(Ui::UtilityWindow& form, UtilityToolFrame& frame,
                                                     QObject* parent)
    : QObject(parent), m_form(form), m_frame(frame), m_rows(new QStandardItemModel(0, 2, this)) {
    m_rows->setHorizontalHeaderLabels({QStringLiteral("ROM"), QStringLiteral("Existence")});
    m_form.reportTable->setModel(m_rows);
    SettingsStore& s = m_frame.settings();
    // The path fields are bound to their settings: a path typed or chosen
    // here, on the separation tab or in the preferences shows in all of them.
    bindLineEdit(m_form.listfullTextField2, s, Key::listfullPath);
    bindLineEdit(m_form.rompathTextField2, s, Key::romsPath);
    connect(m_form.button_listfull2, &QPushButton::clicked, this, &ExistenceReportController::chooseListfull);
    connect(m_form.button_romfolder2, &QPushButton::clicked, this, &ExistenceReportController::chooseRomFolder);
    connect(m_form.button_check2, &QPushButton::clicked, this, &ExistenceReportController::checkRoms);
    connect(m_form.button_save, &QPushButton::clicked, this, &ExistenceReportController::saveReport);
}

void ExistenceReportController::chooseListfull() {
    m_frame.choosePath(m_form.listfullTextField2, Key::listfullPath, true, false);
}

void ExistenceReportController::chooseRomFolder() {
    m_frame.choosePath(m_form.rompathTextField2, Key::romsPath, false, true);
}

void ExistenceReportController::clear() {
    m_form.infoTextField2->setText(QString());
    if (m_rows->rowCount() == 0) return;
    m_form.reportTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_rows->removeRows(0, m_rows->rowCount());
}

void ExistenceReportController::checkRoms() {
    QLabel* status = m_form.infoTextField2;
    status->setText(QString::fromLatin1(ExistenceText::kChecking));
    m_frame.startIndicator();
    ExistenceResult r = checkRomExistence(m_form.listfullTextField2->text(), m_form.rompathTextField2->text(),
                                          m_frame.paintingProgress());
    if (!r.ok) {
        m_frame.stopIndicator();
        status->setText(r.statusText);
        if (r.shouldBeep()) m_frame.platform().beep();
        return;
    }
    clear();
    m_found = r.fNumber;
    m_notFound = r.nNumber;
    m_rows->setRowCount(int(r.rows.size()));
    for (int i = 0; i < r.rows.size(); ++i) {
        m_rows->setItem(i, 0, new QStandardItem(r.rows[i].romlistfull));
        m_rows->setItem(i, 1, new QStandardItem(r.rows[i].existence));
    }
    // The rows come sorted by result; the indicator shows it (a stable sort
    // keeps their order).
    m_form.reportTable->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    status->setText(r.statusText);
    m_frame.playFinishedSound();
    m_frame.stopIndicator();
}

void ExistenceReportController::saveReport() {
    if (m_rows->rowCount() == 0) {
        m_frame.platform().beep();
        m_form.infoTextField2->setText(QString::fromLatin1(ExistenceText::kNoReport));
        return;
    }
    QList<ExistenceRow> rows;
    rows.reserve(m_rows->rowCount());
    for (int i = 0; i < m_rows->rowCount(); ++i) rows.append({m_rows->item(i, 0)->text(), m_rows->item(i, 1)->text()});
    const QByteArray report = existenceReportText(rows, m_found, m_notFound);
    const QString path = m_frame.platform().runSavePanel(
        {.title = QStringLiteral("Save Report file"), .defaultFileName = QStringLiteral("ROM Existence Report.txt")});
    if (path.isEmpty()) return;
    saveExistenceReport(path, report);
}

}  // namespace vorlane
