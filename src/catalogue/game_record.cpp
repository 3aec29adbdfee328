#include "catalogue/game_record.h"

namespace vorlane {

namespace {
// Indexes of kGameAttributeNames; -1 for another name.
int attributeIndex(const QString& name) {
    for (int i = 0; i < int(std::size(kGameAttributeNames)); ++i)
        if (name == QLatin1String(kGameAttributeNames[i])) return i;
    return -1;
}

QString* field(GameRecord& r, int index) {
    switch (index) {
    case 0: return &r.romid;
    case 1: return &r.parentid;
    case 2: return &r.title;
    case 3: return &r.titlejp;
    case 4: return &r.year;
    case 5: return &r.oem;
    case 6: return &r.status;
    default: return nullptr;
    }
}
}  // namespace

QString GameRecord::attribute(const QString& name) const {
    const QString* f = field(const_cast<GameRecord&>(*this), attributeIndex(name));
    return f ? *f : QString();
}

bool GameRecord::setAttribute(const QString& name, const QString& value) {
    QString* f = field(*this, attributeIndex(name));
    if (!f) return false;
    *f = value;
    return true;
}

}  // namespace vorlane
