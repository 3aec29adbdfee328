#pragma once
// The game table's row colour: set name in, colour out, by whether the set's
// ROM archive or unpacked folder is in the ROM folder. Nothing is cached.

#include <QColor>
#include <optional>
#include "settings/settings_store.h"

namespace vorlane {

class ColorTransformer {
public:
    explicit ColorTransformer(const SettingsStore& store) : m_store(store) {}
    // No value (an empty set name): no colour.
    std::optional<QColor> transformedValue(const QString& setName) const;

private:
    const SettingsStore& m_store;
};

}  // namespace vorlane
