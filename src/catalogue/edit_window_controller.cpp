/*
 * Edits one catalogue record in a window of its own, with each line edit tied to an attribute
 * name. Store signals run refresh(), which copies the selected record into the fields, and a
 * finished edit goes back through fieldEdited() into the store. addRecord() commits pending text
 * before it inserts, so that the text lands in the record it was typed for.
 */
#include "catalogue/edit_window_controller.h"

#include "ui_EditWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vorlane {

EditWindowController::EditWindowController(CatalogueStore* store, QObject* parent) : QObject(parent), m_store(store) {
    m_window = new QWidget(nullptr, Qt::Window);
    Ui::EditWindow ui;
    ui.setupUi(m_window);
    m_window->setObjectName(QStringLiteral("editWindow"));
    m_fields = {{QStringLiteral("romid"), ui.editSetname}, {QStringLiteral("parentid"), ui.editParent},
                {QStringLiteral("title"), ui.editTitle},   {QStringLiteral("titlejp"), ui.editTitlejp},
                {QStringLiteral("year"), ui.editYear},     {QStringLiteral("oem"), ui.editManufacture},
                {QStringLiteral("status"), ui.editStatus}};
    for (const Field& f : m_fields) {
        // The lambda outlives this loop, so it captures its own copy of the name.
        const QString attribute = f.attribute;
        connect(f.edit, &QLineEdit::editingFinished, this, [this, attribute] { fieldEdited(attribute); });
    }
    connect(ui.editAdd, &QPushButton::clicked, this, [this] { addRecord(); });
    connect(ui.editRemove, &QPushButton::clicked, this, &EditWindowController::removeRequested);
    connect(ui.editClose, &QPushButton::clicked, m_window, &QWidget::close);

    connect(m_store, &CatalogueStore::selectionChanged, this, [this] { refresh(); });
    connect(m_store, &CatalogueStore::arrangedChanged, this, [this] { refresh(); });
    connect(m_store, &CatalogueStore::rowChanged, this, [this] { refresh(); });
    refresh();
}

// The window has no parent widget to delete it. The QPointer is null if the window has already
// gone, and deleting null does nothing.
EditWindowController::~EditWindowController() { delete m_window; }

QLineEdit* EditWindowController::field(const QString& attribute) const {
    for (const Field& f : m_fields)
        if (f.attribute == attribute) return f.edit;
    return nullptr;
}

void EditWindowController::refresh() {
    const bool any = !m_store->selectedRows().empty();
    for (const Field& f : m_fields) {
        const QString value = m_store->selectionValue(f.attribute);
        // Equal text is left alone, so a refresh in the middle of typing elsewhere does not move
        // the cursor.
        if (f.edit->text() != value) {
            const QSignalBlocker block(f.edit);
            f.edit->setText(value);
        }
        f.edit->setEnabled(any);
    }
}

void EditWindowController::commitEditing() {
    // A field with focus is committed even when it is unmodified; fieldEdited() drops it if its
    // value is the stored one.
    for (const Field& f : m_fields)
        if (f.edit->hasFocus() || f.edit->isModified()) fieldEdited(f.attribute);
}

void EditWindowController::fieldEdited(const QString& attribute) {
    QLineEdit* edit = field(attribute);
    const std::vector<int> rows = m_store->selectedRows();
    if (!edit || rows.empty()) return;
    // Cleared before the comparison, so that a later commitEditing() does not take the same text
    // for a pending edit.
    edit->setModified(false);
    const QString value = edit->text();
    if (m_store->arrangedRecord(rows.front()).attribute(attribute) == value) return;
    m_store->setValue(rows.front(), attribute, value);
}

void EditWindowController::addRecord() {
    commitEditing();
    m_store->insertRecord(GameRecord{});
    if (QLineEdit* first = field(QStringLiteral("romid"))) first->setFocus();
}

}  // namespace vorlane
