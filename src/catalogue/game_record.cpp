/*
 * Reads and writes a record's fields by attribute name through one name-to-position lookup, and
 * tests records against filter text.
 */
#include "catalogue/game_record.h"

namespace vorlane {

int gameAttributeIndex(QStringView name) {
    // The names are short and plain ASCII.
    char ascii[8];
    // The longest name, "parentid", fills the buffer exactly; the view carries the length, so no
    // terminator is needed.
    if (name.size() > qsizetype(sizeof ascii)) return -1;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Otherwise the cast would cut U+0179 to 0x79, 'y', and a wrong name could match "year".
        if (name[i].unicode() >= 0x80) return -1;
        ascii[i] = char(name[i].unicode());
    }
    return gameAttributeIndex(std::string_view(ascii, std::size_t(name.size())));
}

QString GameRecord::attribute(const QString& name) const {
    const int i = gameAttributeIndex(name);
    return i < 0 ? QString() : this->*kGameAttributeFields[i];
}

bool GameRecord::setAttribute(const QString& name, const QString& value) {
    const int i = gameAttributeIndex(name);
    if (i < 0) return false;
    this->*kGameAttributeFields[i] = value;
    return true;
}

bool matchesFilterText(const GameRecord& r, const QString& text) {
    // An empty text is contained in any string, so it matches every record.
    return r.romid.contains(text, Qt::CaseInsensitive) || r.title.contains(text, Qt::CaseInsensitive) ||
           r.titlejp.contains(text, Qt::CaseInsensitive);
}

}  // namespace vorlane
