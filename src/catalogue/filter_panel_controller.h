#pragma once
// The filter panel beside the game table and the Views menu: a section per
// facet (each collapsible) whose values show their live counts, the
// availability, "show only" and "hide" check boxes, a line to save the
// filter as a view, and the menu of built-in and saved views. The filter in
// use is kept in "CurrentFilter", the user's views in "SavedViews".

#include "catalogue/game_filter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vorlane {

class SettingsStore;

class FilterPanelController : public QObject {
    Q_OBJECT
public:
    FilterPanelController(CatalogueStore& store, SettingsStore& settings, QObject* parent = nullptr);
    ~FilterPanelController() override;

    QWidget* panel() const { return m_panel; }
    // The Views menu: "Show Filters", "Save View…", "Clear Filter", then the
    // built-in and saved views (the one in use ticked), "Delete View".
    QMenu* viewsMenu() const { return m_menu; }
    QAction* showPanelAction() const { return m_showPanel; }
    GameFilter& filter() { return m_filter; }

    // What the facets are made of; `note` is said at the top of the panel
    // (facts that are not known or come from another emulator version). The
    // first call also brings back the filter of the last run.
    void setSources(const MachineFactsTable* facts, const CategoryData* categories,
                    std::optional<QSet<QString>> present, const QString& note);
    // The ROM check's result changed.
    void refreshAvailability();
    QString note() const;
    void setNote(const QString& note);

    void setSelection(const FilterSelection& selection);
    const FilterSelection& selection() const { return m_filter.selection(); }
    // The view whose filter is in use; "" for a filter of no view.
    QString currentViewName() const;
    // The same as the menu shows it (a built-in view's name translated).
    QString currentViewTitle() const;
    // false (with a beep-worthy reason left out) for an unknown name.
    bool applyView(const QString& name);
    // Saves the filter in use under `name` (replacing a saved view of that
    // name); false for an empty name or a built-in one.
    bool saveView(const QString& name);
    bool deleteView(const QString& name);
    std::vector<SavedView> views() const;

signals:
    // The filter in use changed (the status line follows).
    void filterChanged();

private:
    struct Section;
    void buildPanel();
    void rebuildSections();
    void rebuildMenu();
    void refreshCounts();
    void storeSelection();
    // Where the category files come from ("CategoryFolder", chosen in the
    // preferences).
    void showCategoryFolder();

    CatalogueStore& m_store;
    SettingsStore& m_settings;
    GameFilter m_filter;
    QPointer<QWidget> m_panel;
    QVBoxLayout* m_sectionsLayout = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_shown = nullptr;
    QLabel* m_folder = nullptr;
    QLineEdit* m_viewName = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_showPanel = nullptr;
    QAction* m_saveView = nullptr;
    QAction* m_clear = nullptr;
    QActionGroup* m_viewGroup = nullptr;
    QMenu* m_deleteMenu = nullptr;
    std::vector<Section*> m_sections;
    QString m_noteText;
    bool m_updating = false;
    bool m_restored = false;
};

}  // namespace vorlane
