#pragma once
// What a window needs of the game the user has chosen: the set name and
// titles of the topmost selected game, "" when nothing is selected.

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

// The game table's selection, as the catalogue keeps it.
class CatalogueSelection : public CurrentSelection {
public:
    explicit CatalogueSelection(const CatalogueStore& store) : m_store(store) {}
    QString selectedSetName() const override;
    QString selectedParentSetName() const override;
    QString selectedTitle() const override;
    QString selectedJapaneseTitle() const override;
    QString selectedYear() const;
    QString selectedManufacturer() const;
    QString selectedStatus() const;

private:
    const CatalogueStore& m_store;
};

}  // namespace vorlane
