#pragma once
// The catalogue in memory: every GameRecord of "Vorlane.xml", an arranged
// (sorted, filtered) view with a selection, insertion, editing and removal
// with undo, and saving the whole set back to the same file.

#include "catalogue/game_record.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUndoStack>
#include <vector>

namespace vorlane {

// The columns and sort keys of the play figures: last played, play count,
// play time.
inline constexpr const char* kPlayColumns[] = {"lastplayed", "playcount", "playtime"};
bool isPlayColumn(QStringView identifier);

// "The catalogue file “PATH” could not be read: WHY."
QString catalogueDamagedMessage(const QString& path, const QString& why);

class CatalogueStore : public QObject, public RecordSource {
    Q_OBJECT
public:
    enum class OpenResult { Opened, Missing, Damaged };

    // A filter over the records beside the filter text and "Playable only".
    // prepare() comes before each pass over the records; `revision` changes
    // whenever the records do (recordsRevision()).
    class RecordFilter {
    public:
        virtual ~RecordFilter() = default;
        virtual void prepare(const std::vector<GameRecord>& records, quint64 revision) = 0;
        // An inactive filter passes every record (and is not prepared).
        virtual bool isActive() const = 0;
        virtual bool accepts(int index) const = 0;
    };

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
    // True after opening a file that could not be read: save() refuses.
    bool isDamaged() const;

    // Saves every record to filePath(), atomically, holding the file's lock
    // ("<file>.lock", which every program that writes the catalogue takes).
    // false with errorString() set on failure, when the file could not be
    // read, and when another program replaced or changed the file since it
    // was opened or last saved here: its catalogue is never written over.
    bool save();
    bool hasChanges() const;

    // --- all records, in file order (then insertion order) ---
    const std::vector<GameRecord>& records() const override;
    // Whether a record has the set name `romid`.
    bool hasSet(const QString& romid) const;

    // --- arranged view ---
    // Sort by an attribute name, plain case-sensitive comparison, or by one
    // of the play figures (kPlayColumns: by number, never played last when
    // descending), equal values in file order.
    void setSortKey(const QString& attribute, bool ascending = true);
    bool sortsAscending() const;

    // The play history's figures by set name; the table's play columns, the
    // play sorts and the "played" facet read them.
    void setPlayFigures(PlayFiguresTable figures);
    const PlayFiguresTable* playFigures() const override;
    // The figures of one set (zero when never played).
    PlayFigures playFiguresOf(const QString& romid) const;
    QString sortKey() const;
    // Keeps records whose set name or title (English or Japanese) contains
    // `text` (case-insensitive); "" shows every record. Selected records that
    // the filter hides are deselected.
    void setFilterText(const QString& text);
    QString filterText() const override;
    // The record filter (not owned; nullptr for none; the list is arranged
    // again when an active one comes or goes), and arranging again after its
    // state changed.
    void setRecordFilter(RecordFilter* filter);
    void refilter();
    // Changes whenever a record is opened, inserted, removed or edited.
    quint64 recordsRevision() const override;
    // The UUID of the catalogue file as read.
    QString uuid() const;
    int arrangedCount() const;
    const GameRecord& arrangedRecord(int row) const;

    // --- which sets can really run (the emulator's ROM check) ---
    // Until a result is set nothing is known: isPlayable() is false for
    // every set and the playable-only filter hides nothing.
    void setPlayableSets(const QSet<QString>& sets);
    void clearPlayableSets();
    bool playableKnown() const override;
    bool isPlayable(const QString& romid) const override;
    // Records of the catalogue that are playable; -1 while not known.
    int playableCount() const;
    // Shows only playable records (together with the filter text).
    void setPlayableOnly(bool on);
    bool playableOnly() const override;

    // --- selection: rows of the arranged view ---
    void setSelectedRows(const std::vector<int>& rows);
    std::vector<int> selectedRows() const;  // ascending
    // The topmost selected record's attribute, "" without a selection.
    QString selectionValue(const QString& attribute) const;

    // --- edits, each one undoable through undoStack() ---
    // Edits change no arrangement: an edited row stays where it is until the
    // next sort or filter. Undo and redo put records back at their positions.
    // insertRecord appends the record (its object id is dropped; the save
    // numbers it), clears the filter so that it shows, and selects it alone.
    void insertRecord(const GameRecord& record);
    void setValue(int arrangedRow, const QString& attribute, const QString& value);
    void removeArrangedRows(const std::vector<int>& rows);
    QUndoStack* undoStack();

signals:
    // The arranged list changed as a whole (open, sort, filter, insert, remove, undo).
    void arrangedChanged();
    // One value of an arranged row changed.
    void rowChanged(int arrangedRow);
    void selectionChanged();
    // The filter text changed (setFilterText, or an insertion clearing it).
    void filterTextChanged(const QString& text);
    // A ROM check result was set or cleared.
    void playableChanged();

public:
    struct Impl;  // private to catalogue_store.cpp

private:
    Impl* d;
};

}  // namespace vorlane
