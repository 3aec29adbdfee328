#pragma once
// The utility window's separation tab: lists a ROM folder against a
// -listfull output and moves the entries the emulator does not know into
// another folder.

#include "utility/rom_separation.h"

#include <QList>
#include <QObject>

class QStandardItemModel;

namespace Ui {
class UtilityWindow;
}

namespace vorlane {

class UtilityToolFrame;

class RomSeparationController : public QObject {
    Q_OBJECT
public:
    RomSeparationController(Ui::UtilityWindow& form, UtilityToolFrame& frame, QObject* parent = nullptr);

    void listRomFolder();
    // Moves the listed entries the list does not know, in the table's order.
    void separate();
    // Empties the table and the status line.
    void clear();

private:
    Ui::UtilityWindow& m_ui;
    UtilityToolFrame& m_frame;
    QStandardItemModel* m_model;
    QList<SeparationRow> m_rows;  // by the index each model row keeps in Qt::UserRole
};

}  // namespace vorlane
