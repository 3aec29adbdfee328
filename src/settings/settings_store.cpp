#include "settings/settings_store.h"

#include <QCoreApplication>

namespace vorlane {

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("Vorlane"), QStringLiteral("Vorlane"))) {}

SettingsStore::SettingsStore(const QString& iniPath, QObject* parent)
    : QObject(parent), m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::shared() {
    static SettingsStore* s = new SettingsStore();
    return *s;
}

void SettingsStore::setInitialValues(const InitialValues& values) { m_initial = values; }

bool SettingsStore::hasInitialValue(const QString& key) const {
    for (const auto& kv : m_initial)
        if (kv.first == key) return true;
    return false;
}

QVariant SettingsStore::initialValue(const QString& key) const {
    for (const auto& kv : m_initial)
        if (kv.first == key) return kv.second;
    return {};
}

void SettingsStore::revertToInitialValues() {
    for (const auto& kv : m_initial) m_settings->remove(kv.first);
    for (const auto& kv : m_initial) emit valueChanged(kv.first);
    emit reverted();
}

bool SettingsStore::contains(const QString& key) const { return m_settings->contains(key); }

QVariant SettingsStore::objectForKey(const QString& key) const {
    return m_settings->contains(key) ? m_settings->value(key) : QVariant();
}

QString SettingsStore::stringForKey(const QString& key) const {
    QVariant v = objectForKey(key);
    return v.isValid() ? v.toString() : QString();
}

bool SettingsStore::boolForKey(const QString& key) const { return objectForKey(key).toBool(); }
qint64 SettingsStore::integerForKey(const QString& key) const {
    QVariant v = objectForKey(key);
    bool ok = false;
    qint64 i = v.toLongLong(&ok);
    if (ok) return i;
    return qint64(v.toDouble());
}
double SettingsStore::floatForKey(const QString& key) const { return objectForKey(key).toDouble(); }
QByteArray SettingsStore::dataForKey(const QString& key) const { return objectForKey(key).toByteArray(); }

std::optional<SettingsColor> SettingsStore::colorForKey(const QString& key) const {
    if (!contains(key)) return std::nullopt;
    return SettingsColor::unarchive(dataForKey(key));
}

std::optional<SettingsColor> SettingsStore::colorValue(const QString& key) const {
    QVariant v = value(key);
    if (!v.isValid()) return std::nullopt;
    return SettingsColor::unarchive(v.toByteArray());
}

void SettingsStore::setObject(const QString& key, const QVariant& value) {
    if (!value.isValid()) { removeObject(key); return; }
    m_settings->setValue(key, value);
    emit valueChanged(key);
}
void SettingsStore::setBool(const QString& key, bool v) { setObject(key, v); }
void SettingsStore::setInteger(const QString& key, qint64 v) { setObject(key, v); }
void SettingsStore::setFloat(const QString& key, double v) { setObject(key, v); }
void SettingsStore::setString(const QString& key, const QString& v) { setObject(key, v); }
void SettingsStore::setColor(const QString& key, const SettingsColor& c) { setObject(key, c.archive()); }

void SettingsStore::removeObject(const QString& key) {
    m_settings->remove(key);
    emit valueChanged(key);
}

void SettingsStore::synchronize() { m_settings->sync(); }

QVariant SettingsStore::value(const QString& key) const {
    if (m_settings->contains(key)) return m_settings->value(key);
    return initialValue(key);
}

}  // namespace vorlane
