#pragma once
// Launching software: the system, then for each part of the item the brief
// name of the system's device whose interface takes that part's interface
// and the qualified name "LIST:SOFTWARE" (":PART" added when the item has
// several parts). A bare software name is never given: the emulator would
// look for it in every list of the system (cpc464p takes "barb2" from its
// cassette list, while "-cart gx4000:barb2" loads the cartridge).
//
// Without a part chosen, the parts are mounted in order, each on the first
// free device that takes it (a500 has one floppy drive: its first disk goes
// to -flop1, the others are offered); a chosen part is mounted alone.

#include "catalogue/machine_facts.h"
#include "emulator/launch_plan.h"
#include "software/software_list.h"

#include <QString>
#include <QStringList>

namespace vorlane {

// "LIST:SOFTWARE" or "LIST:SOFTWARE:PART" read back; false for anything
// else, and for names that cannot name a file (isSafeSoftwareName).
struct SoftwareName {
    QString list;
    QString software;
    QString part;
    QString text() const;  // "LIST:SOFTWARE[:PART]"
};
bool parseSoftwareName(const QString& text, SoftwareName& name);

struct SoftwareMedia {
    QStringList arguments;   // "-cart", "gx4000:barb2", ...
    QStringList mounted;     // the parts mounted, by name
    QStringList otherParts;  // the item's parts no device takes now
    QString identity;        // "gx4000:barb2": the software of the plan's subject (the play records' key)
    QString error;           // why it cannot be launched ("" = it can)
    bool ok() const { return error.isEmpty(); }
};

// The device switches for `item` of `list` on `system`, with `part` alone
// when not "".
SoftwareMedia planSoftwareMedia(const MachineFacts& system, const QString& list, const SoftwareItem& item,
                                const QString& part = QString());

// The launch of the item on `system`: planLaunch() with the system as the
// set and the media before the preferences' options; the recent document is
// the item's archive or folder in the ROM folders (or "LIST:SOFTWARE").
LaunchPlan planSoftwareLaunch(EmulatorKind kind, const MachineFacts& system, const QString& list,
                              const SoftwareItem& item, const QString& part, const OptionSnapshot& options,
                              const QStringList& romFolders, const LaunchEnvironment& env);

// What the launcher is given for `media` of `item` on `system` (which
// planLaunch() turns into the process): the system, the media switches, the
// software's identity and its recent document (its archive or folder in the
// ROM folders, else "LIST:SOFTWARE").
LaunchTarget softwareLaunchTarget(const MachineFacts& system, const QString& list, const SoftwareItem& item,
                                  const SoftwareMedia& media, const QStringList& romFolders);

}  // namespace vorlane
