#pragma once
// The Japanese title list mame32jp.lst: Shift JIS text, one set per line,
// fields separated by tabs. Read into the flat list of fields (set name,
// title, set name, title, ...) and looked up by set name.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace vorlane {

class Mame32jpList {
public:
    Mame32jpList() = default;

    // Decodes `bytes` as Shift JIS and cuts it into fields. Byte sequences
    // that are not Shift JIS, and control characters that XML cannot carry,
    // become U+FFFD (counted in replacedCharacters()).
    static Mame32jpList fromShiftJis(QByteArrayView bytes);
    // Same, from text that is already decoded.
    static Mame32jpList fromText(QStringView text);

    // The fields in list order.
    const QStringList& elements() const { return m_elements; }
    qsizetype replacedCharacters() const { return m_replaced; }

    // The element after the first element equal to `setName` (exact,
    // case-sensitive), or nothing when there is none or it is the last one.
    std::optional<QString> title(QStringView setName) const;
    // The same title, UTF-8 and escaped for XML (& < > " ' as entities).
    std::optional<QByteArray> escapedTitleUtf8(std::string_view setNameUtf8) const;

private:
    void index();
    QStringList m_elements;
    QHash<QString, qsizetype> m_first;            // element -> first position
    QHash<QByteArray, QByteArray> m_escapedUtf8;  // UTF-8 set name -> escaped UTF-8 title
    qsizetype m_replaced = 0;
};

// & < > " ' become &amp; &lt; &gt; &quot; &apos;; everything else stays.
QString escapeXmlEntities(QStringView text);

}  // namespace vorlane
