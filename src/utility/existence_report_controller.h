#pragma once
// The utility window's existence tab: which sets of a -listfull output have
// a ROM in a folder, as a table and as a report file.

#include <QObject>

class QStandardItemModel;

namespace Ui {
class UtilityWindow;
}

namespace vorlane {

class UtilityToolFrame;

class ExistenceReportController : public QObject {
    Q_OBJECT
public:
    ExistenceReportController(Ui::UtilityWindow& form, UtilityToolFrame& frame, QObject* parent = nullptr);

    void checkRoms();
    // The report of the table as it stands; a beep and "No Report file."
    // without one.
    void saveReport();
    // Empties the table and the status line.
    void clear();

private:
    Ui::UtilityWindow& m_ui;
    UtilityToolFrame& m_frame;
    QStandardItemModel* m_rows;
    qint64 m_found = 0;
    qint64 m_notFound = 0;
};

}  // namespace vorlane
