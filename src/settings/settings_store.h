#pragma once
// The per-user settings: stored values over QSettings, and the initial
// values held beside them. The stored...() reads see stored values only;
// the ...OrInitial() reads — what bound controls show — fall back to the
// initial value while nothing is stored.
//
// A settings file that is damaged (not text, UTF-16, a line cut short) is
// moved aside to "<file>.damaged" before anything is written, and the store
// starts empty; a file that cannot be read (or moved aside) is never
// written: the store then keeps its values in memory for the run.
// loadProblem() says what happened. Stored values that cannot be valid (a
// font name of thousands of characters, a number of megabytes) read as
// absent, with a line in the system log.

#include "settings/settings_color.h"
#include "settings/settings_key.h"

#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlane {

class Platform;

using InitialValues = std::vector<std::pair<SettingsKey, QVariant>>;

class SettingsStore : public QObject {
    Q_OBJECT
public:
    // The application's store: QSettings("Vorlane", "Vorlane") in the native
    // format, i.e. applicationFileName(). What the store finds wrong with
    // stored values or cannot save goes to `platform`'s system log.
    explicit SettingsStore(Platform& platform);
    // A store over a given file (tests, benches).
    SettingsStore(const QString& iniPath, Platform& platform, QObject* parent = nullptr);
    // $XDG_CONFIG_HOME/Vorlane/Vorlane.conf.
    static QString applicationFileName();
    ~SettingsStore() override;

    // --- initial values (the settings controller's layer) ---
    void setInitialValues(const InitialValues& values);
    const InitialValues& initialValues() const { return m_initial; }
    bool hasInitialValue(SettingsKey key) const;
    QVariant initialValue(SettingsKey key) const;
    // Every key of the initial-values table takes its initial value again:
    // its stored value is removed, so bound controls show the initial value.
    // Other keys keep their stored values. Emits reverted().
    void revertToInitialValues();

    // --- direct reads: stored values only ---
    bool contains(SettingsKey key) const;
    QVariant storedValue(SettingsKey key) const;                      // invalid when absent
    QString storedString(SettingsKey key) const;                      // null QString when absent
    bool storedBool(SettingsKey key) const;                           // false when absent
    qint64 storedInteger(SettingsKey key) const;                      // 0 when absent
    double storedFloat(SettingsKey key) const;                        // 0 when absent
    QByteArray storedData(SettingsKey key) const;                     // empty when absent
    std::optional<SettingsColor> storedColor(SettingsKey key) const;  // archived colour data

    // --- writes ---
    void setValue(SettingsKey key, const QVariant& value);
    void setBool(SettingsKey key, bool value);
    void setInteger(SettingsKey key, qint64 value);
    void setFloat(SettingsKey key, double value);
    void setString(SettingsKey key, const QString& value);
    void setColor(SettingsKey key, const SettingsColor& color);  // stores archived data
    void remove(SettingsKey key);
    // Writes the stored values to the file. QSettings' own writing does not
    // notice a full disk (its flush at commit is unchecked), so the store
    // writes only when the file system has room for the old and the new file
    // together; otherwise the values stay pending, with a system-log line,
    // and the file is left as it was. False when nothing could be written.
    bool synchronize();

    // --- what bound controls show: stored value, else initial value ---
    QVariant valueOrInitial(SettingsKey key) const;
    bool boolOrInitial(SettingsKey key) const { return valueOrInitial(key).toBool(); }
    double realOrInitial(SettingsKey key) const { return valueOrInitial(key).toDouble(); }
    int indexOrInitial(SettingsKey key) const { return int(valueOrInitial(key).toDouble()); }
    QString stringOrInitial(SettingsKey key) const { return valueOrInitial(key).toString(); }
    std::optional<SettingsColor> colorOrInitial(SettingsKey key) const;

    QString fileName() const { return m_path; }

    // "" when the file was read; else one sentence on what was found and
    // done (for an alert in the application, a line on stderr in the tool).
    QString loadProblem() const { return m_loadProblem; }
    // False when the file could not be read: nothing is written to it.
    bool writesToFile() const { return m_settings != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A key was written or removed (also for each key a revert touched).
    void valueChanged(const QString& key);
    void reverted();

private:
    void openFile(const QString& path, QSettings::Format format);
    bool hasStored(SettingsKey key) const;
    QVariant stored(SettingsKey key) const;  // invalid when absent or not plausible
    Platform& m_platform;
    std::unique_ptr<QSettings> m_settings;  // null: the file is not written
    QVariantMap m_memory;                   // the values while the file is not written
    QString m_path;
    QString m_loadProblem;
    mutable QSet<QString> m_reportedImplausible;
    bool m_syncQueued = false;
    bool m_pending = false;  // values not yet in the file
    bool m_reportedNoRoom = false;
    InitialValues m_initial;
};

}  // namespace vorlane
