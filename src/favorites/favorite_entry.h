#pragma once
// One favorite: six texts copied from a catalogue record when it was added
// (set name, parent, English and Japanese titles, year, manufacturer), and
// UCBook, the same entry as an object with keyed coding.

#include "catalogue/game_record.h"

#include <QString>
#include <QVariant>
#include <array>

namespace vorlane {

// The keys of an entry, in table order: they name the record's values in the
// list and in the favorites file.
inline constexpr std::array<const char*, 6> kFavoriteKeys = {"romid", "parentid", "titleEn", "titleJp", "year", "oem"};
enum class FavoriteField { Romid, Parentid, TitleEn, TitleJp, Year, Oem };

// A value read from a file as the text an entry shows: strings as they are,
// numbers, booleans and dates in their text form, anything else (arrays,
// dictionaries, data, nothing) as "".
QString favoriteText(const QVariant& value);

class FavoriteEntry {
public:
    FavoriteEntry() = default;
    // The six values in kFavoriteKeys order.
    FavoriteEntry(const QString& romid, const QString& parentid, const QString& titleEn, const QString& titleJp,
                  const QString& year, const QString& oem);
    // The entry addFavorite makes from a catalogue record.
    static FavoriteEntry fromGameRecord(const GameRecord& record);
    // An element of a favorites file as it was read. Its six values show as
    // favoriteText(); the element itself (extra keys, values of other types,
    // even an element that is no dictionary) is written back unchanged.
    static FavoriteEntry fromPropertyList(const QVariant& element);

    const QString& value(FavoriteField field) const { return m_values[size_t(field)]; }
    const QString& romid() const { return value(FavoriteField::Romid); }
    const QString& parentid() const { return value(FavoriteField::Parentid); }
    const QString& titleEn() const { return value(FavoriteField::TitleEn); }
    const QString& titleJp() const { return value(FavoriteField::TitleJp); }
    const QString& year() const { return value(FavoriteField::Year); }
    const QString& oem() const { return value(FavoriteField::Oem); }
    // The value under a key of kFavoriteKeys; a null QString for another key.
    QString value(const QString& key) const;

    // The element written to the file: the element read, or a dictionary of
    // the six strings for an entry made here.
    QVariant toPropertyList() const;

    bool operator==(const FavoriteEntry& other) const { return m_values == other.m_values; }

private:
    std::array<QString, 6> m_values;
    QVariant m_original;
};

// Where a keyed coder keeps its values: a dictionary of key -> value that
// property lists can hold (UCBook archives into one).
class KeyedArchive {
public:
    KeyedArchive() = default;
    explicit KeyedArchive(QVariantMap values) : m_values(std::move(values)) {}
    void encodeObject(const QString& value, const QString& key) { m_values.insert(key, value); }
    // The decoded value as text (favoriteText); "" when the key is absent.
    QString decodeObjectForKey(const QString& key) const { return favoriteText(m_values.value(key)); }
    bool containsValueForKey(const QString& key) const { return m_values.contains(key); }
    const QVariantMap& values() const { return m_values; }

private:
    QVariantMap m_values;
};

// The entry type with the six properties, coded under "UCBKeyRomid",
// "UCBKeyParentid", "UCBKeyTitleEn", "UCBKeyTitleJp", "UCBKeyYear" and
// "UCBKeyOem". A new book has six empty strings.
class UCBook {
public:
    UCBook() = default;
    explicit UCBook(const FavoriteEntry& entry);

    const QString& romid() const { return m_romid; }
    void setRomid(const QString& v) { m_romid = v; }
    const QString& parentid() const { return m_parentid; }
    void setParentid(const QString& v) { m_parentid = v; }
    const QString& titleEn() const { return m_titleEn; }
    void setTitleEn(const QString& v) { m_titleEn = v; }
    const QString& titleJp() const { return m_titleJp; }
    void setTitleJp(const QString& v) { m_titleJp = v; }
    const QString& year() const { return m_year; }
    void setYear(const QString& v) { m_year = v; }
    const QString& oem() const { return m_oem; }
    void setOem(const QString& v) { m_oem = v; }

    // Writes the six fields in order under their keys.
    void encode(KeyedArchive& coder) const;
    // A book read from the same six keys (a missing key reads as "").
    static UCBook decode(const KeyedArchive& coder);

    // The book standing in the list as an ordinary entry.
    FavoriteEntry toEntry() const;

    bool operator==(const UCBook&) const = default;

private:
    QString m_romid;
    QString m_parentid;
    QString m_titleEn;
    QString m_titleJp;
    QString m_year;
    QString m_oem;
};

inline constexpr std::array<const char*, 6> kUCBookKeys = {"UCBKeyRomid",   "UCBKeyParentid", "UCBKeyTitleEn",
                                                           "UCBKeyTitleJp", "UCBKeyYear",     "UCBKeyOem"};

}  // namespace vorlane
