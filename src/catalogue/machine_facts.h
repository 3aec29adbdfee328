#pragma once
// Machine facts: what the emulator's -listxml says about every machine
// (devices and BIOS sets included) beyond the catalogue's seven values, kept
// in a file of its own beside the catalogue file ("Vorlane.facts" beside
// "Vorlane.xml"). The import and the builder write it in the same step that
// builds the catalogue; the game table's filters and the software lists read
// it.
//
// The file is binary and loads in one read: a header (magic, format, the
// emulator's build, the UUID of the catalogue built with it), a pool of
// strings, one fixed-size record per machine and the lists they point into,
// and a checksum over all of it. A file that fails any check is damaged.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace vorlane {

// A <softwarelist> of a machine.
struct SoftwareListRef {
    QString name;
    QString status;  // "original" or "compatible"
    QString filter;  // "" when the machine names none
    bool operator==(const SoftwareListRef&) const = default;
};

// A media <device type tag interface> and its <instance name briefname>.
struct MediaDevice {
    QString type;
    QString tag;
    QString interfaceName;
    QString instanceName;
    QString briefName;
    bool operator==(const MediaDevice&) const = default;
};

struct MachineFacts {
    QString name;
    bool isBios = false;
    bool isDevice = false;
    bool isMechanical = false;
    bool runnable = true;  // the machine's runnable attribute ("no" for devices)
    QString cloneOf;
    QString romOf;
    QString driverStatus;      // <driver status>: "good", "imperfect", "preliminary"; "" without one
    QString emulation;         // <driver emulation>
    QString saveState;         // <driver savestate>: "supported", "unsupported"
    int screenCount = 0;       // <display> elements
    int rotation = 0;          // the first display's rotate: 0, 90, 180, 270
    QString screenType;        // the first display's type: "raster", "vector", "lcd", "svg"; "" without one
    int players = 0;           // <input players>
    int coins = 0;             // <input coins>
    QStringList controlTypes;  // distinct <control type> values, in order of appearance
    QString sourceFile;
    bool needsChd = false;      // has a <disk>
    bool needsSamples = false;  // has a <sample>
    QList<SoftwareListRef> softwareLists;
    QList<MediaDevice> devices;

    // A set the catalogue holds (not a device).
    bool isParent() const { return cloneOf.isEmpty(); }
    bool operator==(const MachineFacts&) const = default;
};

// The facts of every machine of a -listxml text, in the list's order, and
// the list's build attribute ("0.251 (unknown)").
struct ListFacts {
    std::vector<MachineFacts> machines;
    QString emulatorBuild;
};
ListFacts readListFacts(std::string_view listxml);

class MachineFactsTable {
public:
    enum class LoadResult { Loaded, Missing, Damaged };

    MachineFactsTable() = default;
    MachineFactsTable(std::vector<MachineFacts> machines, QString emulatorBuild, QString catalogueUuid = {});

    // The facts file beside a catalogue file: its name with the suffix
    // ".facts" in place of the catalogue's own (or added, without one).
    static QString pathForCatalogue(const QString& cataloguePath);

    bool isEmpty() const { return m_machines.empty(); }
    int size() const { return int(m_machines.size()); }
    const std::vector<MachineFacts>& machines() const { return m_machines; }
    // The facts of a set; nullptr when the table does not know it.
    const MachineFacts* find(const QString& name) const;
    // Position in machines(); -1 when unknown.
    int indexOf(const QString& name) const { return m_index.value(name, -1); }

    // The emulator build the facts come from ("0.251 (unknown)").
    QString emulatorBuild() const { return m_build; }
    // The version number in it ("0.251"); "" when it holds none.
    QString emulatorVersion() const;
    // The UUID of the catalogue built in the same step.
    QString catalogueUuid() const { return m_catalogueUuid; }
    // Set names that were not in the facts file the import replaced (empty
    // at the first import).
    const QSet<QString>& addedSinceLastImport() const { return m_added; }
    void setAddedSinceLastImport(QSet<QString> names) { m_added = std::move(names); }

    // The file's bytes, and reading them back (false with `error` set for
    // bytes that are no facts file or fail a check).
    QByteArray toBytes() const;
    bool fromBytes(const QByteArray& bytes, QString* error = nullptr);

    // Reads `path`. Damaged: the file is moved aside to "<path>.damaged"
    // (numbered when that exists; `error` says why and where), the table is
    // left empty.
    LoadResult load(const QString& path, QString* error = nullptr);
    // Writes atomically.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    void buildIndex();

    std::vector<MachineFacts> m_machines;
    QHash<QString, int> m_index;
    QString m_build;
    QString m_catalogueUuid;
    QSet<QString> m_added;
};

// The version number in an emulator's version text: "0.251" from
// "0.251 (unknown)", "MAME v0.251 (unknown)" or "MAME 0.251"; "" when none.
QString emulatorVersionNumber(const QString& text);

}  // namespace vorlane
