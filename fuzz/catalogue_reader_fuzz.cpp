// Fuzzes the catalogue reader: no input may crash or hang it; where the
// single-pass reader accepts a file, the XML reader (and the reader's pass
// giving bytes) must read the same; and
// every catalogue read must come back unchanged from the writer.

#include "catalogue/catalogue_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vorlane;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "catalogue_reader_fuzz: %s\n", what);
    std::abort();
}

// What the writer keeps of a value: XML cannot hold most control characters.
QString writable(QString v) {
    v.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    CatalogueReadResult read = readCatalogueData(text, size);

    // The pass giving bytes takes the same files and reads the same values.
    CatalogueText bytesRead;
    const bool bytesScanned = detail::scanCatalogueText(text, size, bytesRead);
    auto scanned = detail::scanCatalogueLayout(text, size);
    if (bytesScanned != bool(scanned)) fail("the two scanner passes take different files");
    if (scanned) {
        if (bytesRead.recordCount() != scanned->records.size()) fail("the two scanner passes read different records");
        for (size_t i = 0; i < bytesRead.values.size(); ++i) {
            const QString& value = scanned->records[i / 7].*kGameAttributeFields[i % 7];
            if (value.toStdString() != bytesRead.values[i]) fail("the two scanner passes read different values");
        }

        const CatalogueReadResult parsed = detail::parseCatalogueXml(text, size);
        if (parsed.status != CatalogueReadResult::Status::Ok) {
            std::fprintf(stderr, "%s\n", qPrintable(parsed.error));
            fail("XML reader refuses what the scanner read");
        }
        if (parsed.records != scanned->records) fail("the two readers read different records");
        if (parsed.uuid != scanned->uuid) fail("the two readers read different UUIDs");
        if (parsed.skippedObjects != scanned->skippedObjects) fail("the two readers skipped differently");
    }

    if (read.status != CatalogueReadResult::Status::Ok) {
        if (read.error.isEmpty() || !read.records.empty()) fail("damaged without a reason, or with records");
        return 0;
    }
    const QString uuid = isCanonicalCatalogueUuid(read.uuid) ? read.uuid : newCatalogueUuid();
    const int next = assignObjectIds(read.records);
    const QByteArray bytes = catalogueFileBytes(read.records, uuid, next);
    const CatalogueReadResult back = readCatalogueData(bytes.constData(), size_t(bytes.size()));
    if (back.status != CatalogueReadResult::Status::Ok) fail("a written catalogue does not read back");
    if (back.uuid != uuid || back.records.size() != read.records.size()) fail("round trip lost records");
    for (size_t i = 0; i < read.records.size(); ++i) {
        GameRecord expected = read.records[i];
        for (const char* name : kGameAttributeNames)
            expected.setAttribute(QLatin1String(name), writable(expected.attribute(QLatin1String(name))));
        if (!(back.records[i] == expected)) {
            for (const char* name : kGameAttributeNames) {
                const QString a = expected.attribute(QLatin1String(name)),
                              b = back.records[i].attribute(QLatin1String(name));
                if (a != b)
                    std::fprintf(stderr, "%s: %s | %s\n", name, a.toUtf8().toHex(' ').constData(),
                                 b.toUtf8().toHex(' ').constData());
            }
            fail("round trip changed a record");
        }
    }
    return 0;
}
