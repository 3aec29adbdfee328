#pragma once
// The record edit window: one field per attribute of the selected record
// (edited in place, each change undoable), Add, Remove and Close.

#include "catalogue/catalogue_store.h"

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace vorlane {

class EditWindowController : public QObject {
    Q_OBJECT
public:
    explicit EditWindowController(CatalogueStore* store, QObject* parent = nullptr);
    ~EditWindowController() override;

    QWidget* window() const { return m_window; }
    QLineEdit* field(const QString& attribute) const;

    // Shows the topmost selected record's values ("" for no selection).
    void refresh();
    // Writes a field that is still being typed in into the record.
    void commitEditing();
    // Inserts a new, empty record and selects it.
    void addRecord();

signals:
    // The Remove button: the confirmation and the removal are the caller's.
    void removeRequested();

private:
    void fieldEdited(const QString& attribute);

    CatalogueStore* m_store;
    QPointer<QWidget> m_window;
    struct Field {
        QString attribute;
        QLineEdit* edit;
    };
    std::vector<Field> m_fields;
};

}  // namespace vorlane
