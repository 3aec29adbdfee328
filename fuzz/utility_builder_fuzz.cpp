// Input: a -listxml text, optionally followed by "\0\0" and a mame32jp.lst.
// The build must not crash or read outside the text, must give the same bytes
// with the vectorised and the plain scan, and must keep the file's frame.

#include "utility/catalogue_builder.h"
#include "utility/mame32jp.h"
#include "utility/text_scan.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace vorlane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::string_view listxml = all;
    Mame32jpList titles;
    bool withTitles = false;
    if (const size_t cut = all.find(std::string_view("\0\0", 2)); cut != std::string_view::npos) {
        listxml = all.substr(0, cut);
        const std::string_view jp = all.substr(cut + 2);
        titles = Mame32jpList::fromShiftJis(QByteArrayView(jp.data(), qsizetype(jp.size())));
        withTitles = true;
    }
    // An exactly sized copy, so any read past the end is caught.
    char* text = static_cast<char*>(std::malloc(listxml.size() ? listxml.size() : 1));
    std::memcpy(text, listxml.data(), listxml.size());
    const std::string_view view(text, listxml.size());
    const QString uuid = QStringLiteral("00000000-0000-0000-0000-000000000000");

    QByteArray fast, plain;
    detail::setVectorisedScan(true);
    const qint64 n1 = buildCatalogueText(view, withTitles ? &titles : nullptr, uuid, fast);
    detail::setVectorisedScan(false);
    const qint64 n2 = buildCatalogueText(view, withTitles ? &titles : nullptr, uuid, plain);
    std::free(text);

    if (n1 != n2 || fast != plain) std::abort();
    if (n1 < 0 || !fast.endsWith("</database>") || !fast.startsWith("<?xml version=\"1.0\"?>\n")) std::abort();
    const QByteArray next = "<nextObjectID>" + QByteArray::number(101 + n1) + "</nextObjectID>\n";
    if (fast.indexOf(next) < 0 || fast.indexOf(next) > 300) std::abort();
    return 0;
}
