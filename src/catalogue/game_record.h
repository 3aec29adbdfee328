#pragma once
// One game set of the catalogue (record type "MAME").

#include "catalogue/play_figures.h"

#include <QString>
#include <QStringView>
#include <string_view>
#include <vector>

namespace vorlane {

struct GameRecord {
    QString romid;     // set name
    QString parentid;  // parent set name; the set's own name when no clone
    QString title;     // English title
    QString titlejp;   // Japanese title
    QString year;
    QString oem;       // manufacturer
    QString status;    // driver status: "good", "imperfect", "preliminary", ...
    QString objectId;  // "z102" ...; identifies the object inside its file only

    // Attribute by its name ("romid", "parentid", "title", "titlejp", "year",
    // "oem", "status"); null QString for another name.
    QString attribute(const QString& name) const;
    bool setAttribute(const QString& name, const QString& value);
    bool operator==(const GameRecord&) const = default;
};

inline constexpr const char* kGameAttributeNames[] = {"romid", "parentid", "title", "titlejp", "year", "oem", "status"};
// The record's members in the order of kGameAttributeNames.
inline constexpr QString GameRecord::*kGameAttributeFields[] = {
    &GameRecord::romid, &GameRecord::parentid, &GameRecord::title, &GameRecord::titlejp,
    &GameRecord::year,  &GameRecord::oem,      &GameRecord::status};

// Position of an attribute name in kGameAttributeNames; -1 for another name.
// (A switch on the length: the file readers call it for every attribute.)
inline int gameAttributeIndex(std::string_view name) {
    switch (name.size()) {
    case 3: return name == "oem" ? 5 : -1;
    case 4: return name == "year" ? 4 : -1;
    case 5: return name == "romid" ? 0 : name == "title" ? 2 : -1;
    case 6: return name == "status" ? 6 : -1;
    case 7: return name == "titlejp" ? 3 : -1;
    case 8: return name == "parentid" ? 1 : -1;
    default: return -1;
    }
}
int gameAttributeIndex(QStringView name);

// Whether a record matches the table's filter text: its set name or either
// title contains the text, without regard to case.
bool matchesFilterText(const GameRecord& record, const QString& text);

// What the game filters see of a catalogue: its records (in file order), a
// revision that changes with them, and the table's own filters.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual const std::vector<GameRecord>& records() const = 0;
    virtual quint64 recordsRevision() const = 0;
    virtual QString filterText() const = 0;
    virtual bool playableOnly() const = 0;
    virtual bool playableKnown() const = 0;
    virtual bool isPlayable(const QString& romid) const = 0;
    // The play history's figures of the sets played (nothing until known).
    virtual const PlayFiguresTable* playFigures() const { return nullptr; }
};

}  // namespace vorlane
