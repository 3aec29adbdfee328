#pragma once
// What a window needs of the game the user has chosen: the set name and
// titles of the topmost selected game, "" when nothing is selected.

#include "catalogue/game_source.h"

#include <QString>

namespace vorlane {

class CatalogueStore;

class CurrentSelection {
public:
    virtual ~CurrentSelection() = default;
    virtual QString selectedSetName() const = 0;
    virtual QString selectedParentSetName() const = 0;
    virtual QString selectedTitle() const = 0;
    virtual QString selectedJapaneseTitle() const = 0;
};

// The game table's selection, as the catalogue keeps it; the game source of
// the windows that show it (the record edit window).
class CatalogueSelection : public CurrentSelection, public GameSource {
public:
    explicit CatalogueSelection(const CatalogueStore& store) : m_store(store) {}
    QString selectedSetName() const override;
    QString selectedParentSetName() const override;
    QString selectedTitle() const override;
    QString selectedJapaneseTitle() const override;
    QString selectedYear() const;
    QString selectedManufacturer() const;
    QString selectedStatus() const;

    QString gameSetName() const override { return selectedSetName(); }
    std::optional<QString> gameParentSetName() const override { return selectedParentSetName(); }

private:
    const CatalogueStore& m_store;
};

}  // namespace vorlane
