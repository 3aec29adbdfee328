#include "utility/rom_separation_controller.h"

#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_binding.h"
#include "settings/settings_store.h"
#include "utility/utility_tool_frame.h"

#include "ui_UtilityWindow.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace vorlane {

RomSeparationController::RomSeparationController(Ui::UtilityWindow& form, UtilityToolFrame& frame, QObject* parent)
    : QObject(parent), m_form(form), m_frame(frame), m_model(new QStandardItemModel(0, 2, this)) {
    m_model->setHorizontalHeaderLabels({QStringLiteral("ROM File"), QStringLiteral("Status")});
    m_form.separatorTable->setModel(m_model);
    SettingsStore& s = m_frame.settings();
    // The path fields are bound to their settings (the list is shared with
    // the existence tab).
    bindLineEdit(m_form.listfullTextField1, s, Key::listfullPath);
    bindLineEdit(m_form.rompathTextField1, s, Key::romsfolderPath);
    bindLineEdit(m_form.movepathTextField, s, Key::movefolderPath);
    connect(m_form.button_romfolder1, &QPushButton::clicked, this, &RomSeparationController::chooseRomFolder);
    connect(m_form.button_listfull1, &QPushButton::clicked, this, &RomSeparationController::chooseListfull);
    connect(m_form.button_movefolder, &QPushButton::clicked, this, &RomSeparationController::chooseMoveFolder);
    connect(m_form.button_check1, &QPushButton::clicked, this, &RomSeparationController::listRomFolder);
    connect(m_form.button_separete, &QPushButton::clicked, this, &RomSeparationController::separate);
}

void RomSeparationController::chooseRomFolder() {
    m_frame.choosePath(m_form.rompathTextField1, Key::romsfolderPath, false, true);
}

void RomSeparationController::chooseListfull() {
    m_frame.choosePath(m_form.listfullTextField1, Key::listfullPath, true, false);
}

void RomSeparationController::chooseMoveFolder() {
    m_frame.choosePath(m_form.movepathTextField, Key::movefolderPath, false, true);
}

void RomSeparationController::clear() {
    m_form.infoTextField1->setText(QString());
    if (m_model->rowCount() == 0) return;
    m_form.separatorTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_model->removeRows(0, m_model->rowCount());
    m_rows.clear();
}

void RomSeparationController::listRomFolder() {
    QLabel* status = m_form.infoTextField1;
    status->setText(QString::fromLatin1(SeparationText::kChecking));
    SeparationListing listing = vorlane::listRomFolder(m_form.rompathTextField1->text(), m_form.listfullTextField1->text());
    if (!listing.ok) {
        status->setText(listing.statusText);
        if (listing.shouldBeep()) m_frame.platform().beep();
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
    QLabel* status = m_form.infoTextField1;
    status->setText(QString::fromLatin1(SeparationText::kSeparating));
    // The rows in the table's current order.
    QList<int> order;
    QList<SeparationRow> rows;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const int index = m_model->item(i, 0)->data(Qt::UserRole).toInt();
        order << index;
        rows << m_rows.value(index);
    }
    m_frame.startIndicator();
    SeparationResult r = separateRoms(rows, m_form.rompathTextField1->text(), m_form.listfullTextField1->text(),
                                      m_form.movepathTextField->text(), false, m_frame.paintingProgress());
    m_frame.stopIndicator();
    if (!r.ok) {
        status->setText(r.statusText);
        if (r.shouldBeep()) m_frame.platform().beep();
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        m_rows[order[i]] = rows[i];
        QStandardItem* item = m_model->item(i, 1);
        item->setText(rows[i].status);
        item->setToolTip(rows[i].moveError);
    }
    status->setText(r.statusText);
    m_frame.playFinishedSound();
}

}  // namespace vorlane
