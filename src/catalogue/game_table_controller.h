#pragma once
// Glue between the main window's game table (a QTableView) and the
// catalogue: the model, the selection kept in step both ways, the title
// column by language, the row height that follows "rowHeight" and the font,
// and the table's background colour.

#include "catalogue/catalogue_store.h"
#include "catalogue/game_table_model.h"
#include "settings/settings_store.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <memory>

#include <QTableView>

namespace vorlane {

class GameTableController : public QObject {
    Q_OBJECT
public:
    GameTableController(QTableView* table, CatalogueStore* store, SettingsStore& settings, QObject* parent = nullptr);

    GameTableModel* model() const { return m_model; }
    QTableView* tableView() const { return m_table; }

    // Makes the title column match the language position (0 English,
    // 1 Japanese; any other position changes nothing). Returns true when a
    // column was built.
    bool applyTitleLanguage(int language);
    // Builds the English / Japanese title column, sorts by it ascending and
    // removes the other variant.
    void showEnglishTitles();
    void showJapaneseTitles();

    void setBackgroundColor(const QColor& colour);

    // The hint shown inside the table while the catalogue has no records:
    // a short text and an "Import from the emulator…" button.
    QWidget* emptyHint() const { return m_emptyHint; }
    // The header's context menu: the optional play columns, each checked
    // while it shows ("PlayColumns" keeps the choice).
    QMenu* columnMenu() const { return m_columnMenu.get(); }

    // Selects `row` alone and scrolls it into view.
    void selectOnly(int row);
    void scrollToRow(int row);

signals:
    // The empty catalogue's import button was pressed.
    void importRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitleColumn(const QString& identifier, const QString& other);
    void pushSelectionToStore();
    void pullSelectionFromStore();
    void applyRowHeight();
    void buildEmptyHint();
    void buildColumnMenu();
    void updateEmptyHint();
    // Set name, year, manufacturer, status and playable: the user's widths
    // (kept in "TableColumnWidths") or, until the user resizes one, widths
    // fitting the catalogue's values, narrowed so that the title column
    // (which takes the rest) stays in view.
    void fitLayoutColumns();
    int titleColumn() const;  // -1 without one
    void scrollTitleIntoView();
    int fittedWidth(const QString& identifier) const;
    int leastWidth(const QString& identifier) const;
    QHash<QString, int> storedColumnWidths() const;
    void storeColumnWidths();

    QPointer<QTableView> m_table;
    CatalogueStore* m_store;
    SettingsStore& m_settings;
    GameTableModel* m_model;
    bool m_syncing = false;
    bool m_rebuilding = false;  // columns being rebuilt
    bool m_settingWidths = false;
    size_t m_fittedRecords = 0;
    int m_fittedViewport = -1;
    bool m_titleOverflow = false;   // the title column reaches past the table's right edge
    QHash<QString, int> m_natural;  // fitted widths of the values, by column
    QFont m_naturalFont;
    QPointer<QWidget> m_emptyHint;
    std::unique_ptr<QMenu> m_columnMenu;
    bool m_inPaint = false;
};

}  // namespace vorlane
