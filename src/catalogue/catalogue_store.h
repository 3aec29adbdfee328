#pragma once
// The catalogue in memory: every GameRecord of "Vorlane.xml", an arranged
// (sorted, filtered) view with a selection, insertion, editing and removal
// with undo, and saving the whole set back to the same file.

#include "catalogue/game_record.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <vector>

namespace vorlane {

class CatalogueStore : public QObject {
    Q_OBJECT
public:
    enum class OpenResult { Opened, Missing, Damaged };

    explicit CatalogueStore(QObject* parent = nullptr);
    ~CatalogueStore() override;

    // The application's resource folder (the per-user data folder,
    // $XDG_DATA_HOME/Vorlane) and the catalogue file in it.
    static QString applicationSupportFolder();
    static QString defaultCatalogueFile();

    // Opens `path`: Missing gives an empty store (the first save creates the
    // file); Damaged gives an empty store that refuses to save over that
    // file for the rest of the run (errorString() says why).
    OpenResult open(const QString& path);
    QString filePath() const;
    QString errorString() const;

    // Saves every record to filePath(), atomically. false with
    // errorString() set on failure (or when the file could not be read).
    bool save();
    bool hasChanges() const;

    // --- all records, in file order (then insertion order) ---
    const std::vector<GameRecord>& records() const;

    // --- arranged view ---
    // Sort by an attribute name, plain case-sensitive comparison.
    void setSortKey(const QString& attribute, bool ascending = true);
    QString sortKey() const;
    // Keeps records whose set name or title contains `text` (case-insensitive);
    // "" shows every record.
    void setFilterText(const QString& text);
    QString filterText() const;
    int arrangedCount() const;
    const GameRecord& arrangedRecord(int row) const;

    // --- selection: rows of the arranged view ---
    void setSelectedRows(const std::vector<int>& rows);
    std::vector<int> selectedRows() const;  // ascending
    // The topmost selected record's attribute, "" without a selection.
    QString selectionValue(const QString& attribute) const;

    // --- edits, each one undoable through undoStack() ---
    void insertRecord(const GameRecord& record);          // selects it
    void setValue(int arrangedRow, const QString& attribute, const QString& value);
    void removeArrangedRows(const std::vector<int>& rows);
    QUndoStack* undoStack();

signals:
    // The arranged list changed as a whole (open, sort, filter, insert, remove, undo).
    void arrangedChanged();
    // One value of an arranged row changed.
    void rowChanged(int arrangedRow);
    void selectionChanged();

private:
    struct Impl;
    Impl* d;
};

}  // namespace vorlane
