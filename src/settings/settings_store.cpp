/*
 * Keeps settings either in a QSettings file or, when that file could not be read or moved aside,
 * in a map that lasts for the run. Both constructors end in openFile(), which judges the raw bytes
 * before QSettings gets to see them. Reads go through stored(), which turns implausible values
 * into absent ones, and the OrInitial reads then fall back to the table of initial values. Writes
 * set m_pending and emit valueChanged(); synchronize() clears the mark after a write that passed
 * the check for room and left no error. The delayed writes QSettings asks for are led to
 * synchronize() as well, by eventFilter().
 */
#include "settings/settings_store.h"

#include "settings/settings_keys.h"

#include "platform/files.h"
#include "platform/platform.h"

#include <sys/statvfs.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cmath>

namespace vorlane {

namespace {

// Why `bytes` cannot be a settings file QSettings wrote (INI text), or "".
// The check is for damage (random bytes, another encoding, a line cut
// short), not for every liberty a hand-edited file may take.
QString settingsTextDamage(const QByteArray& bytes) {
    if (bytes.contains('\0')) return SettingsStore::tr("it holds NUL bytes, so it is not UTF-8 text");
    // Stateless makes a character cut off at the end of the data an error. With a stateful decoder
    // those bytes would be held back for a next chunk, and a file that ends in the middle of a
    // character would pass.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return SettingsStore::tr("it is not UTF-8 text");
    bool continued = false;
    int lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        // With CRLF line ends each piece still carries a carriage return, which the control
        // character test below would reject.
        if (line.endsWith(u'\r')) line.chop(1);
        for (QChar ch : line)
            if ((ch.unicode() < 0x20 && ch != u'\t') || ch.unicode() == 0x7f)
                return SettingsStore::tr("line %1 holds a control character").arg(lineNumber);
        // The old flag is saved first, because the new one speaks about the following line. A
        // continuation line is checked for control characters only, since it holds the rest of a
        // value and need not contain an equals sign.
        const bool wasContinued = continued;
        continued = line.endsWith(u'\\');
        if (wasContinued) continue;
        const QStringView t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#')) continue;
        if (t.startsWith(u'[')) {
            if (!t.endsWith(u']')) return SettingsStore::tr("line %1 is a section name cut short").arg(lineNumber);
            continue;
        }
        // Without an equals sign `eq` is -1, and for a line such as "=5" it is 0; both are
        // refused.
        const qsizetype eq = t.indexOf(u'=');
        if (eq <= 0 || t.left(eq).trimmed().isEmpty())
            return SettingsStore::tr("line %1 is not a key and a value").arg(lineNumber);
        // The end of this value is on a later line, so a closing quote or parenthesis cannot be
        // expected here.
        if (continued) continue;
        QStringView v = t.mid(eq + 1).trimmed();
        if (v.startsWith(u'"')) {
            // A quoted value ends in an unescaped quote.
            qsizetype i = 1;
            bool closed = false;
            for (; i < v.size(); ++i) {
                // The character after a backslash is stepped over, so an escaped quote does not
                // close the value. In "a\"b" with its outer quotes, the scan skips index 3 and
                // stops at index 5.
                if (v[i] == u'\\') {
                    ++i;
                    continue;
                }
                if (v[i] == u'"') {
                    closed = true;
                    break;
                }
            }
            if (!closed) return SettingsStore::tr("line %1 has a quoted value cut short").arg(lineNumber);
            // Keeps what lies between the quotes: for a closing quote at index 5 that is the 4
            // characters from index 1. Anything after the quote, such as further items of a list,
            // is not looked at.
            v = v.mid(1, i - 1);
        }
        if (v.startsWith(u'@') && !v.startsWith(u"@@")) {
            // A single @ opens a typed value such as @ByteArray(...), while @@ is the escape for
            // plain text that starts with @. The parenthesis must be at index 2 or later so that a
            // type name of at least one character fits before it; a missing one gives -1.
            const qsizetype open = v.indexOf(u'(');
            if (open < 2 || !v.endsWith(u')'))
                return SettingsStore::tr("line %1 has a typed value cut short").arg(lineNumber);
        }
    }
    return {};
}

// The limits stored() puts on the length of a value, in characters for text and in bytes for byte
// arrays.
constexpr qsizetype kMaxFontName = 512;
constexpr qsizetype kMaxNumberText = 64;
constexpr qsizetype kMaxText = qsizetype(64) * 1024;

}  // namespace

// openFile() examines this path, but QSettings finds its native file by organisation and
// application name. Both must lead to the same file, or the check would be made on a file other
// than the one in use.
QString SettingsStore::applicationFileName() {
    // Where QSettings("Vorlane", "Vorlane") keeps its native (INI) file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vorlane/Vorlane.conf");
}

SettingsStore::SettingsStore(Platform& platform) : m_platform(platform) {
    openFile(applicationFileName(), QSettings::NativeFormat);
}

SettingsStore::SettingsStore(const QString& iniPath, Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform) {
    openFile(iniPath, QSettings::IniFormat);
}

// Each early return leaves m_settings null, and that alone switches the other methods over to
// m_memory. A path where nothing exists yet skips the checks and goes straight to QSettings.
void SettingsStore::openFile(const QString& path, QSettings::Format format) {
    m_path = path;
    const QString notSaved = tr("the initial settings are used and no settings are saved in this run.");
    QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile()) {
            m_loadProblem = tr("The settings file %1 is not a file; %2").arg(path, notSaved);
            return;
        }
        QString why;
        const std::optional<QByteArray> text = readWholeFile(path, InputLimit::smallFile, &why);
        if (!text) {
            m_loadProblem = tr("The settings file %1 could not be read (%2); %3").arg(path, why, notSaved);
            return;
        }
        const QString damage = settingsTextDamage(*text);
        if (!damage.isEmpty()) {
            // Kept aside before anything is written over it.
            const QString aside = damagedFileName(path, 2);  // .damaged, .damaged.2, ...
            if (!QFile::rename(path, aside)) {
                m_loadProblem = tr("The settings file %1 is damaged (%2) and could not be kept aside; %3")
                                    .arg(path, damage, notSaved);
                return;
            }
            // There is no return here: the path is free again, so the QSettings made below starts
            // without the damaged text and does write to the file. A set m_loadProblem therefore
            // does not mean that saving is off; writesToFile() tells that.
            m_loadProblem = tr("The settings file %1 was damaged (%2). It was kept as %3, and the "
                               "initial settings are used.")
                                .arg(path, damage, aside);
        }
    }
    if (format == QSettings::NativeFormat)
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 QStringLiteral("Vorlane"), QStringLiteral("Vorlane"));
    else m_settings = std::make_unique<QSettings>(path, format);
    m_settings->installEventFilter(this);
}

// The last write may log through m_platform, so the Platform given to the constructor must outlive
// the store.
SettingsStore::~SettingsStore() {
    if (m_settings && !synchronize()) {
        // QSettings would flush its pending values on destruction, past the
        // check for room: it is left undestroyed (the process is ending).
        (void)m_settings.release();
    }
}

bool SettingsStore::eventFilter(QObject* watched, QEvent* event) {
    // QSettings writes itself a moment after a change; the store does that
    // instead, with the check for room.
    if (watched == m_settings.get() && event->type() == QEvent::UpdateRequest) {
        // Several requests before the event loop runs again share one queued call. The flag is
        // cleared before synchronize() so that a later request can queue the next one, and with
        // `this` as context the call is dropped if the store is destroyed first.
        if (!m_syncQueued) {
            m_syncQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_syncQueued = false;
                    synchronize();
                },
                Qt::QueuedConnection);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Tells only whether a value is there; one that stored() goes on to refuse still counts.
bool SettingsStore::hasStored(SettingsKey key) const {
    return m_settings ? m_settings->contains(key.toString()) : m_memory.contains(key.toString());
}

QVariant SettingsStore::stored(SettingsKey key) const {
    if (!hasStored(key)) return {};
    QVariant v = m_settings ? m_settings->value(key.toString()) : m_memory.value(key.toString());
    // A value read back from the file is text (or data); one that cannot be
    // valid for its key is taken as absent.
    qsizetype limit = kMaxText;
    // Text from the file does not tell its intended type, so the initial value's type picks the
    // limit. A key without an initial value keeps the general limit, which means that the number
    // checks work only once setInitialValues() has been called.
    const int type = initialValue(key).typeId();
    if (key == Key::tablefontName || key == Key::favoritefontName) limit = kMaxFontName;
    else if (type == QMetaType::Bool || type == QMetaType::Double || type == QMetaType::Int ||
             type == QMetaType::LongLong)
        limit = kMaxNumberText;
    // Values of other types, such as a double set in this run, keep size 0 and pass. For a number
    // read as text, 64 characters pass and 65 do not.
    qsizetype size = 0;
    if (v.typeId() == QMetaType::QString) size = v.toString().size();
    else if (v.typeId() == QMetaType::QByteArray) size = v.toByteArray().size();
    if (size > limit) {
        // Reads can be frequent, so each key is logged once; setValue() takes it off the list
        // again. The set is mutable because reading is const.
        if (!m_reportedImplausible.contains(key.toString())) {
            m_reportedImplausible.insert(key.toString());
            m_platform.systemLog(QStringLiteral("Settings: the stored value of \"%1\" (%2 characters) cannot be "
                                                "valid and is taken as absent.")
                                     .arg(key.toString())
                                     .arg(size));
        }
        return {};
    }
    // "inf", "nan" and numbers beyond the double range ("1e999") read as
    // numbers but are none an option can take.
    if (type == QMetaType::Double && !std::isfinite(v.toDouble())) {
        if (!m_reportedImplausible.contains(key.toString())) {
            m_reportedImplausible.insert(key.toString());
            m_platform.systemLog(
                QStringLiteral(
                    "Settings: the stored value of \"%1\" (%2) is not a finite number and is taken as absent.")
                    .arg(key.toString(), v.toString()));
        }
        return {};
    }
    return v;
}

// Replaces the whole table instead of merging into it, and emits no valueChanged().
void SettingsStore::setInitialValues(const InitialValues& values) { m_initial = values; }

bool SettingsStore::hasInitialValue(SettingsKey key) const {
    for (const auto& kv : m_initial)
        if (kv.first == key) return true;
    return false;
}

QVariant SettingsStore::initialValue(SettingsKey key) const {
    // If a key is in the table twice, its first entry wins.
    for (const auto& kv : m_initial)
        if (kv.first == key) return kv.second;
    return {};
}

// All removals come before the first signal, so a slot that answers one valueChanged() finds the
// other keys of the table reverted too.
void SettingsStore::revertToInitialValues() {
    m_pending = true;
    for (const auto& kv : m_initial) {
        if (m_settings) m_settings->remove(kv.first.toString());
        else m_memory.remove(kv.first.toString());
    }
    for (const auto& kv : m_initial) emit valueChanged(kv.first.toString());
    emit reverted();
}

bool SettingsStore::contains(SettingsKey key) const { return stored(key).isValid(); }

QVariant SettingsStore::storedValue(SettingsKey key) const { return stored(key); }

QString SettingsStore::storedString(SettingsKey key) const {
    QVariant v = storedValue(key);
    return v.isValid() ? v.toString() : QString();
}

bool SettingsStore::storedBool(SettingsKey key) const { return storedValue(key).toBool(); }
qint64 SettingsStore::storedInteger(SettingsKey key) const {
    QVariant v = storedValue(key);
    bool ok = false;
    // Text such as "3.7" does not convert to an integer, so it is read as a double and cut to 3.
    // An absent value takes the same way and ends as 0.
    qint64 i = v.toLongLong(&ok);
    if (ok) return i;
    return qint64(v.toDouble());
}
double SettingsStore::storedFloat(SettingsKey key) const { return storedValue(key).toDouble(); }
QByteArray SettingsStore::storedData(SettingsKey key) const { return storedValue(key).toByteArray(); }

std::optional<SettingsColor> SettingsStore::storedColor(SettingsKey key) const {
    // storedData() returns an empty array for an absent key, so absence has to be settled before
    // unarchive() is called.
    if (!contains(key)) return std::nullopt;
    return SettingsColor::unarchive(storedData(key));
}

std::optional<SettingsColor> SettingsStore::colorOrInitial(SettingsKey key) const {
    QVariant v = valueOrInitial(key);
    if (!v.isValid()) return std::nullopt;
    return SettingsColor::unarchive(v.toByteArray());
}

void SettingsStore::setValue(SettingsKey key, const QVariant& value) {
    // An invalid variant means "no value". remove() sets m_pending and emits the signal itself,
    // hence the return.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    m_pending = true;
    if (m_settings) m_settings->setValue(key.toString(), value);
    else m_memory.insert(key.toString(), value);
    m_reportedImplausible.remove(key.toString());
    // Emitted even when the new value equals the old one, so a directly connected slot that writes
    // the same key back must compare first or it will recurse.
    emit valueChanged(key.toString());
}
void SettingsStore::setBool(SettingsKey key, bool v) { setValue(key, v); }
void SettingsStore::setInteger(SettingsKey key, qint64 v) { setValue(key, v); }
void SettingsStore::setFloat(SettingsKey key, double v) { setValue(key, v); }
void SettingsStore::setString(SettingsKey key, const QString& v) { setValue(key, v); }
void SettingsStore::setColor(SettingsKey key, const SettingsColor& c) { setValue(key, c.archive()); }

void SettingsStore::remove(SettingsKey key) {
    m_pending = true;
    if (m_settings) {
        m_settings->remove(key.toString());
    } else {
        m_memory.remove(key.toString());
    }
    emit valueChanged(key.toString());
}

// After a false return m_pending is unchanged, so values that did not reach the file are tried
// again at the next call.
bool SettingsStore::synchronize() {
    if (!m_settings) return false;
    if (!m_pending) {
        m_settings->sync();  // takes in what others wrote
        return true;
    }
    // Room for the temporary copy beside the old file: the values' text,
    // doubled for escaping, and a margin for the file system's blocks.
    qint64 needed = qint64(16) * 1024;
    // A byte array counts four times its size, as one byte can be escaped as four characters such
    // as \xff. A key of 10 characters adds 2 * (10 + 4 + 20) = 68 with 20 bytes of text, and 2 *
    // (10 + 4 + 400) = 828 with a 100-byte array.
    for (const QString& key : m_settings->allKeys()) {
        const QVariant v = m_settings->value(key);
        needed +=
            2 * (key.size() + 4 +
                 (v.typeId() == QMetaType::QByteArray ? v.toByteArray().size() * 4 : v.toString().toUtf8().size()));
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    struct statvfs fs {};
    // When statvfs() fails, for instance because the folder does not exist yet, the check is
    // passed over and sync() with its status decides. With 3 free blocks of 4096 bytes, 12288 is
    // below the 16384 of the margin alone, so nothing is written.
    if (::statvfs(folder.constData(), &fs) == 0 && qint64(fs.f_bavail) * qint64(fs.f_frsize) < needed) {
        // One log line per shortage: the flag stays set until a pending write succeeds.
        if (!m_reportedNoRoom) {
            m_reportedNoRoom = true;
            m_platform.systemLog(QStringLiteral("Settings: %1 not saved - No space left on device").arg(m_path));
        }
        return false;
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        m_platform.systemLog(QStringLiteral("Settings: %1 could not be saved").arg(m_path));
        return false;
    }
    m_pending = false;
    m_reportedNoRoom = false;
    return true;
}

QVariant SettingsStore::valueOrInitial(SettingsKey key) const {
    // A stored value refused as implausible is invalid here too, so the control shows the initial
    // value instead.
    const QVariant v = stored(key);
    return v.isValid() ? v : initialValue(key);
}

}  // namespace vorlane
