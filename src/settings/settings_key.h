#pragma once
// The name of one setting. Keys are the named constants of
// settings/settings_keys.h; there is no conversion from a text, so a key
// that is not one of them (a misspelt one) does not compile. The explicit
// constructor is for those constants and for code that reads a key name
// from outside (a test of the store itself).

#include <QLatin1StringView>
#include <QString>

namespace vorlane {

class SettingsKey {
public:
    explicit constexpr SettingsKey(const char* name) : m_name(name) {}

    constexpr QLatin1StringView name() const { return m_name; }
    QString toString() const { return QString(m_name); }

    friend bool operator==(SettingsKey a, SettingsKey b) { return a.m_name == b.m_name; }
    // A key as the store's valueChanged() signal names it.
    friend bool operator==(const QString& text, SettingsKey key) { return text == key.m_name; }
    friend bool operator==(SettingsKey key, const QString& text) { return text == key.m_name; }

private:
    QLatin1StringView m_name;
};

}  // namespace vorlane
