/*
 * Answers questions about the selected game by asking the store for a named value on every call,
 * so nothing is cached here and the store must outlive this object.
 */
#include "catalogue/current_selection.h"

#include "catalogue/catalogue_store.h"

namespace vorlane {

// gameSetName() and gameParentSetName() forward to this method and the next, so another key here
// changes them too.
QString CatalogueSelection::selectedSetName() const { return m_store.selectionValue(QStringLiteral("romid")); }
QString CatalogueSelection::selectedParentSetName() const { return m_store.selectionValue(QStringLiteral("parentid")); }
QString CatalogueSelection::selectedTitle() const { return m_store.selectionValue(QStringLiteral("title")); }
QString CatalogueSelection::selectedJapaneseTitle() const { return m_store.selectionValue(QStringLiteral("titlejp")); }
QString CatalogueSelection::selectedYear() const { return m_store.selectionValue(QStringLiteral("year")); }
QString CatalogueSelection::selectedManufacturer() const { return m_store.selectionValue(QStringLiteral("oem")); }
QString CatalogueSelection::selectedStatus() const { return m_store.selectionValue(QStringLiteral("status")); }

}  // namespace vorlane
