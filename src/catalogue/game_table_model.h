#pragma once
// The game table's model: the catalogue's arranged records, one column per
// attribute. The title column ("title" or "titlejp") is added and removed
// at run time by the language switch; the other columns are fixed.
//
// Every painted row asks the ColorTransformer for its text colour; nothing is
// cached, so a change of the ROM folder or its contents shows at the next
// repaint. The font comes from "TablefontName" at the size "fontSize".

#include "catalogue/catalogue_store.h"
#include "catalogue/row_icons.h"
#include "settings/color_transformer.h"
#include "settings/settings_store.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <optional>

namespace vorlane {

class GameTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GameTableModel(CatalogueStore* store, SettingsStore& settings, QObject* parent = nullptr);

    // The fixed columns, in order: set name, year, manufacturer, status.
    static QStringList layoutColumns();
    static QString headerForIdentifier(const QString& identifier);

    QStringList columnIdentifiers() const { return m_columns; }
    int columnWithIdentifier(const QString& identifier) const { return int(m_columns.indexOf(identifier)); }
    QString identifierOfColumn(int column) const { return m_columns.value(column); }
    // Appends a column after the existing ones; false when it is already there.
    bool appendColumn(const QString& identifier);
    bool removeColumnWithIdentifier(const QString& identifier);
    // Shows or hides a play column (kPlayColumns); shown ones stand after the
    // fixed columns, in kPlayColumns order, before the title column.
    void setPlayColumnShown(const QString& identifier, bool shown);

    // The icons drawn before the first column's text (none without them).
    void setRowIcons(RowIcons* icons);

    // The table font: face from "TablefontName", size from "fontSize".
    QFont tableFont() const { return m_font; }
    static QFont fontFromSettings(const SettingsStore& settings);

    // While the table paints, the row colour is worked out once per row (the
    // table paints row by row, cell by cell); outside a paint pass, every
    // request asks the transformer again.
    void beginPaintPass();
    void endPaintPass();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Header clicks: sort the arranged list by the column's attribute.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void tableFontChanged();

private:
    void refreshFont();

    CatalogueStore* m_store;
    SettingsStore& m_settings;
    ColorTransformer m_transformer;
    QPointer<RowIcons> m_icons;
    QStringList m_columns;
    QFont m_font;
    bool m_inPaintPass = false;
    mutable int m_memoRow = -1;
    mutable std::optional<QColor> m_memoColour;
    // Rows drawn with a blank while their icon is decoded: only their first
    // cells are drawn again when icons arrive.
    mutable QSet<int> m_pendingIconRows;
};

}  // namespace vorlane
