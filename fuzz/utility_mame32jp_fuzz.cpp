// mame32jp.lst of any bytes: fields keep the reader's rules, lookups agree
// with the field list, and escaped titles are valid UTF-8 without markup.

#include "utility/mame32jp.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace vorlane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Mame32jpList list =
        Mame32jpList::fromShiftJis(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList& e = list.elements();
    for (qsizetype i = 0; i < e.size(); ++i) {
        const QString& f = e[i];
        // fromShiftJis() must drop empty fields and leading blanks itself. Every field that
        // reaches the list is taken as a usable name or title.
        if (f.isEmpty() || f.front() == u' ' || f.front() == u'\t') std::abort();
        if (f.contains(u'\t') || f.contains(u'\r') || f.contains(u'\n')) std::abort();
        for (QChar c : f)
            if (c.unicode() < 0x20) std::abort();  // nothing XML cannot carry
        const std::optional<QString> t = list.title(f);
        // A title is the element right after the first place its name occurs, so a repeated name
        // is checked against that first place. With the elements a, b, a, both a's must give b,
        // and b must give a. A name found first at the very end has no title.
        const qsizetype first = e.indexOf(f);
        if (t.has_value() != (first + 1 < e.size())) std::abort();
        if (t && *t != e[first + 1]) std::abort();
        const QByteArray key = f.toUtf8();
        const std::optional<QByteArray> esc =
            list.escapedTitleUtf8(std::string_view(key.constData(), size_t(key.size())));
        if (esc.has_value() != t.has_value()) std::abort();
        if (esc) {
            if (esc->contains('<') || esc->contains('>') || esc->contains('"') || esc->contains('\'')) std::abort();
            // Decoding puts replacement characters where bytes are malformed, so only valid UTF-8
            // comes back unchanged.
            if (QString::fromUtf8(*esc).toUtf8() != *esc) std::abort();
            if (escapeXmlEntities(*t).toUtf8() != *esc) std::abort();
        }
    }
    return 0;
}
