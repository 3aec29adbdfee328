// The first byte chooses the key ("K", a list member, a prefix); the rest is
// the file, looked up as history.dat, mameinfo.dat and history.xml.

#include "media/history_lookup.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const keys[] = {"K", "pacman", "a", "$info", "\xc3\xa9"};
    const QString key = QString::fromUtf8(keys[data[0] % 5]);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    for (vorlane::DatKind kind : {vorlane::DatKind::History, vorlane::DatKind::Mameinfo}) {
        const vorlane::DatLookup r = vorlane::lookupDatBytes(bytes, key, kind);
        if (r.status == vorlane::DatLookup::Found) (void)vorlane::makeParsedString(r.text);
    }
    (void)vorlane::lookupHistoryXmlBytes(bytes, key, QStringLiteral("history.xml"));
    return 0;
}
