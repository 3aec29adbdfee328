/*
 * Fills a table from a ROM folder, then moves the entries the listfull output does not know and
 * shows what became of each row. Listing keeps its rows in m_rows and gives each model row its
 * index there under Qt::UserRole, so that index, not the row's place on screen, links the two.
 * Separating takes the rows in table order, hands that copy to separateRoms and writes the outcome
 * back through the same indexes. It works on what the last listing left, so listing has to come
 * first.
 */
#include "utility/rom_separation_controller.h"

#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "utility/utility_tool_frame.h"

#include "ui_UtilityWindow.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace vorlane {

RomSeparationController::RomSeparationController(Ui::UtilityWindow& form, UtilityToolFrame& frame, QObject* parent)
    : QObject(parent), m_ui(form), m_frame(frame),
      m_model(frame.makeResultModel(form.separatorTable, {tr("ROM File"), tr("Status")}, this)) {
    // The path fields are bound to their settings (the list is shared with
    // the existence tab).
    m_frame.bindPathField(this, m_ui.listfullTextField1, m_ui.button_listfull1, Key::listfullPath, true, false);
    m_frame.bindPathField(this, m_ui.rompathTextField1, m_ui.button_romfolder1, Key::romsfolderPath, false, true);
    m_frame.bindPathField(this, m_ui.movepathTextField, m_ui.button_movefolder, Key::movefolderPath, false, true);
    connect(m_ui.button_check1, &QPushButton::clicked, this, &RomSeparationController::listRomFolder);
    connect(m_ui.button_separete, &QPushButton::clicked, this, &RomSeparationController::separate);
}

void RomSeparationController::clear() {
    m_frame.clearResults(m_ui.infoTextField1, m_ui.separatorTable, m_model);
    m_rows.clear();  // as empty as the model already when it had no rows
}

void RomSeparationController::listRomFolder() {
    QLabel* status = m_ui.infoTextField1;
    status->setText(QCoreApplication::translate("vorlane::UtilityText", SeparationText::kChecking));
    // The qualified name is needed: inside this class a bare listRomFolder means the member, which
    // takes no arguments.
    SeparationListing listing = vorlane::listRomFolder(m_ui.rompathTextField1->text(), m_ui.listfullTextField1->text());
    // A failed check returns before clear(), so an earlier table and its m_rows both stay and
    // still match.
    if (!listing.ok) {
        m_frame.reportFailure(status, listing.statusText, listing.shouldBeep());
        return;
    }
    m_frame.startIndicator();
    clear();
    m_rows = listing.rows;
    m_model->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        auto* name = new QStandardItem(m_rows[i].romname);
        name->setData(i, Qt::UserRole);
        m_model->setItem(i, 0, name);
        m_model->setItem(i, 1, new QStandardItem(m_rows[i].status));
    }
    status->setText(listing.statusText);
    m_frame.playFinishedSound();
    m_frame.stopIndicator();
}

void RomSeparationController::separate() {
    QLabel* status = m_ui.infoTextField1;
    status->setText(QCoreApplication::translate("vorlane::UtilityText", SeparationText::kSeparating));
    // The rows in the table's current order.
    QList<int> order;
    QList<SeparationRow> rows;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        // If the table's first row keeps index 2, order[0] is 2 and rows[0] is a copy of
        // m_rows[2].
        const int index = m_model->item(i, 0)->data(Qt::UserRole).toInt();
        order << index;
        rows << m_rows.value(index);
    }
    m_frame.startIndicator();
    SeparationResult r =
        separateRoms(m_frame.platform(), rows, m_ui.rompathTextField1->text(), m_ui.listfullTextField1->text(),
                     m_ui.movepathTextField->text(), false, m_frame.paintingProgress());
    m_frame.stopIndicator();
    // Logged before the result is checked, so a run that failed still reports its warnings.
    for (const QString& w : r.warnings) m_frame.platform().systemLog(w);
    if (!r.ok) {
        m_frame.reportFailure(status, r.statusText, r.shouldBeep());
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        // rows[i] belongs to table row i, while its home in m_rows is order[i]; mixing the two
        // would put a status on another entry.
        m_rows[order[i]] = rows[i];
        QStandardItem* item = m_model->item(i, 1);
        item->setText(rows[i].status);
        item->setToolTip(rows[i].moveError);
    }
    status->setText(r.statusText);
    m_frame.playFinishedSound();
}

}  // namespace vorlane
