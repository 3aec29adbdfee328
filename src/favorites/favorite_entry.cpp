/*
 * Converts favorites between catalogue records, property-list elements and the keyed coding of
 * UCBook. The six texts of an entry sit in one array whose positions match both kFavoriteKeys and
 * FavoriteField, so the loops pair keys with values by index alone. An entry made by
 * fromPropertyList() also keeps its source element, which toPropertyList() prefers over the texts.
 */
#include "favorites/favorite_entry.h"

#include <QDateTime>

namespace vorlane {

QString favoriteText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    // Kept apart from the numbers because QVariant would turn a boolean into "true" or "false".
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return value.toString();
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODate);
    default: return QStringLiteral("");
    }
}

FavoriteEntry::FavoriteEntry(const QString& romid, const QString& parentid, const QString& titleEn,
                             const QString& titleJp, const QString& year, const QString& oem)
    : m_values{romid, parentid, titleEn, titleJp, year, oem} {}

FavoriteEntry FavoriteEntry::fromGameRecord(const GameRecord& r) {
    return FavoriteEntry(r.romid, r.parentid, r.title, r.titlejp, r.year, r.oem);
}

FavoriteEntry FavoriteEntry::fromPropertyList(const QVariant& element) {
    FavoriteEntry e;
    const QVariantMap map = element.toMap();  // empty for an element that is no dictionary
    for (size_t i = 0; i < kFavoriteKeys.size(); ++i)
        e.m_values[i] = favoriteText(map.value(QLatin1String(kFavoriteKeys[i])));
    // An invalid element leaves m_original invalid as well, so toPropertyList() then builds a
    // dictionary from the texts.
    e.m_original = element;
    return e;
}

QString FavoriteEntry::value(const QString& key) const {
    for (size_t i = 0; i < kFavoriteKeys.size(); ++i)
        if (key == QLatin1String(kFavoriteKeys[i])) return m_values[i];
    return {};
}

QVariant FavoriteEntry::toPropertyList() const {
    if (m_original.isValid()) return m_original;
    QVariantMap map;
    for (size_t i = 0; i < kFavoriteKeys.size(); ++i) map.insert(QLatin1String(kFavoriteKeys[i]), m_values[i]);
    return map;
}

UCBook::UCBook(const FavoriteEntry& e)
    : m_romid(e.romid()), m_parentid(e.parentid()), m_titleEn(e.titleEn()), m_titleJp(e.titleJp()), m_year(e.year()),
      m_oem(e.oem()) {}

void UCBook::encode(KeyedArchive& coder) const {
    // Must stay in kUCBookKeys order, here and in decode(): the pairing is by position, so index 2
    // puts m_titleEn under "UCBKeyTitleEn".
    const QString* fields[] = {&m_romid, &m_parentid, &m_titleEn, &m_titleJp, &m_year, &m_oem};
    for (size_t i = 0; i < kUCBookKeys.size(); ++i) coder.encodeObject(*fields[i], QLatin1String(kUCBookKeys[i]));
}

UCBook UCBook::decode(const KeyedArchive& coder) {
    UCBook b;
    QString* fields[] = {&b.m_romid, &b.m_parentid, &b.m_titleEn, &b.m_titleJp, &b.m_year, &b.m_oem};
    for (size_t i = 0; i < kUCBookKeys.size(); ++i)
        *fields[i] = coder.decodeObjectForKey(QLatin1String(kUCBookKeys[i]));
    return b;
}

FavoriteEntry UCBook::toEntry() const {
    return FavoriteEntry(m_romid, m_parentid, m_titleEn, m_titleJp, m_year, m_oem);
}

}  // namespace vorlane
