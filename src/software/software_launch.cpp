/*
 * Turns a software item and a system into the switches that mount it, and those into a launch
 * plan. planSoftwareLaunch() first has planSoftwareMedia() match parts to devices; an error there
 * ends in a plan that carries just the kind, the subject and the message. Otherwise
 * softwareLaunchTarget() joins the media with the system and the recent document, and planLaunch()
 * makes the plan from that. No state is kept between calls: a failure travels in the error text of
 * the returned value.
 */
#include "software/software_launch.h"

#include "emulator/emulator_paths.h"

#include <QCoreApplication>

namespace vorlane {

QString SoftwareName::text() const {
    QString t = list + QLatin1Char(':') + software;
    if (!part.isEmpty()) t += QLatin1Char(':') + part;
    return t;
}

// Writes to name only once every piece has passed, so a false return leaves the caller's value as
// it was. An empty piece fails the name test: "gx4000:" and "gx4000:barb2:" are both refused,
// while "gx4000:barb2" gets its empty part from value(2).
bool parseSoftwareName(const QString& text, SoftwareName& name) {
    const QStringList pieces = text.split(QLatin1Char(':'));
    if (pieces.size() < 2 || pieces.size() > 3) return false;
    for (const QString& p : pieces)
        if (!isSafeSoftwareName(p)) return false;
    name.list = pieces[0];
    name.software = pieces[1];
    name.part = pieces.value(2);
    return true;
}

namespace {

// A device may list several interfaces separated by commas, and one whole entry must match: in
// "a_cart, b_cart" the trimmed "b_cart" is found and plain "cart" is not. A device without a brief
// name is passed over, because the switch is built from that name.
bool takesInterface(const MediaDevice& device, const QString& interfaceName) {
    if (interfaceName.isEmpty() || device.briefName.isEmpty()) return false;
    for (QStringView i : QStringView(device.interfaceName).split(u','))
        if (i.trimmed() == interfaceName) return true;
    return false;
}

}  // namespace

SoftwareMedia planSoftwareMedia(const MachineFacts& system, const QString& list, const SoftwareItem& item,
                                const QString& part) {
    SoftwareMedia media;
    media.identity = list + QLatin1Char(':') + item.name;
    if (!isSafeSoftwareName(list) || !isSafeSoftwareName(item.name) || !isSafeSoftwareName(system.name)) {
        media.error =
            QCoreApplication::translate("vorlane::SoftwareLaunch",
                                        "The names “%1”, “%2” and “%3” cannot all name files; nothing is launched.")
                .arg(system.name, list, item.name);
        return media;
    }
    if (item.parts.isEmpty()) {
        media.error =
            QCoreApplication::translate("vorlane::SoftwareLaunch", "%1 has no parts to mount.").arg(media.identity);
        return media;
    }
    QList<const SoftwarePart*> parts;
    if (!part.isEmpty()) {
        for (const SoftwarePart& p : item.parts)
            if (p.name == part) parts << &p;
        if (parts.isEmpty()) {
            media.error = QCoreApplication::translate("vorlane::SoftwareLaunch", "%1 has no part \"%2\".")
                              .arg(media.identity, part);
            return media;
        }
    } else {
        for (const SoftwarePart& p : item.parts) parts << &p;
    }
    // Counted over the whole item, not over the parts picked: one chosen disk of a two-disk item
    // still needs its ":PART", or the value would not say which disk is meant.
    const bool qualifyPart = item.parts.size() > 1;
    QList<bool> used(system.devices.size(), false);
    for (const SoftwarePart* p : std::as_const(parts)) {
        int found = -1;
        for (int d = 0; d < system.devices.size() && found < 0; ++d)
            if (!used[d] && takesInterface(system.devices[d], p->interfaceName)) found = d;
        if (found < 0) {
            // A part without a device is no error by itself; the launch is refused only when not
            // one part was mounted.
            media.otherParts << p->name;
            continue;
        }
        used[found] = true;
        media.mounted << p->name;
        QString value = media.identity;
        if (qualifyPart) value += QLatin1Char(':') + p->name;
        media.arguments << QLatin1Char('-') + system.devices[found].briefName << value;
    }
    if (media.mounted.isEmpty()) {
        QStringList interfaces;
        for (const SoftwarePart* p : std::as_const(parts))
            if (!interfaces.contains(p->interfaceName)) interfaces << p->interfaceName;
        media.error =
            QCoreApplication::translate("vorlane::SoftwareLaunch",
                                        "%1 has no device that takes %2 (the interface of %3), so it cannot run %3.")
                .arg(system.name, interfaces.join(QStringLiteral(", ")), media.identity);
        media.arguments.clear();
    }
    return media;
}

LaunchPlan planSoftwareLaunch(EmulatorKind kind, const MachineFacts& system, const QString& list,
                              const SoftwareItem& item, const QString& part, const OptionSnapshot& options,
                              const QStringList& romFolders, const LaunchEnvironment& env) {
    const SoftwareMedia media = planSoftwareMedia(system, list, item, part);
    if (!media.ok()) {
        LaunchPlan plan;
        plan.kind = kind;
        plan.subject = {system.name, media.identity};
        plan.error = media.error;
        return plan;
    }
    return planLaunch(kind, softwareLaunchTarget(system, list, item, media, romFolders), options, env);
}

LaunchTarget softwareLaunchTarget(const MachineFacts& system, const QString& list, const SoftwareItem& item,
                                  const SoftwareMedia& media, const QStringList& romFolders) {
    LaunchTarget target;
    target.game = system.name;
    target.software = media.identity;
    target.media = media.arguments;
    QStringList folders;
    for (const QString& f : romFolders) folders << f + QLatin1Char('/') + list;
    target.recentDocument = findRomDocument(folders, item.name);
    if (target.recentDocument.isEmpty()) target.recentDocument = media.identity;
    return target;
}

}  // namespace vorlane
