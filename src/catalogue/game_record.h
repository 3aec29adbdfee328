#pragma once
// One game set of the catalogue (record type "MAME").

#include <QString>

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

inline constexpr const char* kGameAttributeNames[] = {"romid", "parentid", "title", "titlejp",
                                                      "year", "oem", "status"};

}  // namespace vorlane
