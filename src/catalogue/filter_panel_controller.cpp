/*
 * Shows the facets of a GameFilter as check boxes and lists with live counts, and turns clicks
 * into a new FilterSelection. A click changes a copy of the current selection and hands it to
 * setSelection(), which sets the filter, has the store filter again, keeps the query in the
 * settings, refreshes the counts and emits filterChanged(). refreshCounts() writes state back into
 * the widgets under m_updating, so that their own signals are ignored meanwhile. New sources or a
 * new ROM check result go through rebuildSections(), which replaces the section widgets. Views are
 * kept as settings text and parsed on demand.
 */
#include "catalogue/filter_panel_controller.h"

#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlane {

namespace {

// The English locale is fixed here, so 12345 reads "12,345" whatever the system's language is.
QString number(int n) { return QLocale(QLocale::English).toString(n); }

// The check boxes of the "Show only" and "Hide" groups: a facet and the
// value the box selects.
struct BoxSpec {
    const char* key;
    const char* value;
    const char* label;
};
// Ticking a box adds its key and value to the selection. The keys have to match facet keys of
// GameFilter, since a key without a facet gets no box.
const BoxSpec kShowOnly[] = {
    {"parent", "yes", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Parents only")},
    {"present", "yes", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Files present")},
    {"playable", "yes", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Playable (ROM check)")},
    {"arcade", "yes", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Arcade (takes coins)")},
    {"softlist", "yes", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Software-list systems")},
    {"added", "yes", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Recently added")},
};
// The boxes select "no": ticking "BIOS sets" adds bios=no, which keeps the games known not to be
// BIOS sets. A game with no value for that facet fails the filter too.
const BoxSpec kHide[] = {
    {"bios", "no", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "BIOS sets")},
    {"device", "no", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Devices")},
    {"mechanical", "no", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Mechanical")},
    {"screenless", "no", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Screenless")},
    {"chd", "no", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Needing a CHD")},
    {"samples", "no", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Needing samples")},
    {"mature", "no", QT_TRANSLATE_NOOP("vorlane::FilterPanelController", "Mature")},
};
// The yes/no facets the groups above show: no list of their own.
bool isBoxKey(const QString& key) {
    for (const BoxSpec& b : kShowOnly)
        if (key == QLatin1String(b.key)) return true;
    for (const BoxSpec& b : kHide)
        if (key == QLatin1String(b.key)) return true;
    return false;
}

}  // namespace

// One collapsible part of the panel, holding either boxes or a list. The struct is freed by the
// controller, while its widgets belong to the panel's content widget; list, search and range are
// children of body and go with it.
struct FilterPanelController::Section {
    QString key;  // a list section's facet; "" for a group of boxes
    QToolButton* header = nullptr;
    QWidget* body = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* search = nullptr;
    QLineEdit* range = nullptr;  // the year section's "from-to" field
    struct Box {
        QCheckBox* box;
        QString key, value, label;
        bool countsOther;  // a hide box counts the sets it hides (the other value)
    };
    std::vector<Box> boxes;
    QString title;
};

FilterPanelController::FilterPanelController(CatalogueStore& store, SettingsStore& settings, QObject* parent)
    : QObject(parent), m_store(store), m_settings(settings), m_filter(store) {
    // The store keeps a pointer to a member of this object, so the destructor has to take it back.
    m_store.setRecordFilter(&m_filter);
    buildPanel();

    m_menu = new QMenu(tr("Views"));
    m_menu->setObjectName(QStringLiteral("viewsMenu"));
    m_showPanel = new QAction(tr("Show Filters"), this);
    m_showPanel->setObjectName(QStringLiteral("showFiltersAction"));
    m_showPanel->setCheckable(true);
    m_showPanel->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    m_saveView = new QAction(tr("Save View…"), this);
    m_saveView->setObjectName(QStringLiteral("saveViewAction"));
    connect(m_saveView, &QAction::triggered, this, [this] {
        m_showPanel->setChecked(true);
        m_viewName->setFocus();
        m_viewName->selectAll();
    });
    m_clear = new QAction(tr("Clear Filter"), this);
    m_clear->setObjectName(QStringLiteral("clearFilterAction"));
    connect(m_clear, &QAction::triggered, this, [this] { setSelection(FilterSelection()); });
    m_viewGroup = new QActionGroup(this);
    // ExclusiveOptional allows no view to be ticked, which is the case when the filter in use
    // matches none of them.
    m_viewGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_deleteMenu = new QMenu(tr("Delete View"));
    m_deleteMenu->setObjectName(QStringLiteral("deleteViewMenu"));
    // setSelection() does not touch the menu, so the tick for the view in use is worked out each
    // time the menu is about to open.
    connect(m_menu, &QMenu::aboutToShow, this, [this] { rebuildMenu(); });
    rebuildMenu();

    connect(&m_store, &CatalogueStore::filterTextChanged, this, [this] { refreshCounts(); });
    // A changed filter text moves just the numbers, but a new ROM check can make a whole facet
    // known or unknown, so that one needs new sections.
    connect(&m_store, &CatalogueStore::playableChanged, this, [this] { refreshAvailability(); });
}

FilterPanelController::~FilterPanelController() {
    // The list stays as it is: whatever shows it is going too.
    m_filter.setSelection(FilterSelection());
    // Detached while m_filter still exists, so that the store is not left with a pointer to a
    // destroyed member.
    m_store.setRecordFilter(nullptr);
    for (Section* s : m_sections) delete s;
    // QMenu::addMenu() does not take ownership, so the submenu needs its own delete. The panel may
    // already have gone with the window around it; its QPointer is null then.
    delete m_deleteMenu;
    delete m_menu;
    delete m_panel;
}

// Builds the fixed upper part once and leaves m_sectionsLayout empty. rebuildSections() later
// fills that layout any number of times without touching the labels and the name field above it.
void FilterPanelController::buildPanel() {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("filterPanel"));
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(220);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    m_note = new QLabel(content);
    m_note->setObjectName(QStringLiteral("filterNoteLabel"));
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);
    m_shown = new QLabel(content);
    m_shown->setObjectName(QStringLiteral("filterShownLabel"));
    layout->addWidget(m_shown);

    auto* saveRow = new QHBoxLayout;
    m_viewName = new QLineEdit(content);
    m_viewName->setObjectName(QStringLiteral("viewNameField"));
    m_viewName->setPlaceholderText(tr("Name of the view"));
    m_viewName->setAccessibleName(tr("Name of the view"));
    auto* save = new QPushButton(tr("Save View"), content);
    save->setObjectName(QStringLiteral("saveViewButton"));
    auto* clear = new QPushButton(tr("Clear"), content);
    clear->setObjectName(QStringLiteral("clearFilterButton"));
    clear->setToolTip(tr("Show all games"));
    saveRow->addWidget(m_viewName, 1);
    saveRow->addWidget(save);
    saveRow->addWidget(clear);
    layout->addLayout(saveRow);
    auto doSave = [this] {
        // The name is cleared after a successful save; a refused one stays in the field to be
        // corrected.
        if (saveView(m_viewName->text())) m_viewName->clear();
    };
    connect(save, &QPushButton::clicked, this, doSave);
    connect(m_viewName, &QLineEdit::returnPressed, this, doSave);
    connect(clear, &QPushButton::clicked, this, [this] { setSelection(FilterSelection()); });

    m_folder = new QLabel(content);
    m_folder->setObjectName(QStringLiteral("categoryFolderLabel"));
    m_folder->setWordWrap(true);
    m_folder->setToolTip(tr("Chosen in the preferences, on the General page"));
    layout->addWidget(m_folder);
    showCategoryFolder();
    // The label is the context object, so the connection ends with the panel even if this
    // controller lives longer.
    connect(&m_settings, &SettingsStore::valueChanged, m_folder, [this](const QString& key) {
        if (key == Key::categoryFolder) showCategoryFolder();
    });
    // This signal is handled without a key, so the label is read again in any case.
    connect(&m_settings, &SettingsStore::reverted, m_folder, [this] { showCategoryFolder(); });

    m_sectionsLayout = new QVBoxLayout;
    m_sectionsLayout->setSpacing(2);
    layout->addLayout(m_sectionsLayout);
    // The stretch comes after the sections and takes up the spare height, which keeps collapsed
    // sections together at the top.
    layout->addStretch(1);
    scroll->setWidget(content);
    m_panel = scroll;
    // The sections come with the sources (setSources).
}

// Replaces the section widgets with ones made from the current facets. Open states and search
// texts are lost in this; ticks and numbers come back through refreshCounts() at the end. It must
// not run from a signal of a section's widget, because that widget is deleted here.
void FilterPanelController::rebuildSections() {
    for (Section* s : m_sections) {
        // The widgets go before the struct, since the lambdas connected to them hold the section's
        // pointer.
        delete s->header;
        delete s->body;
        delete s;
    }
    m_sections.clear();
    QWidget* parent = m_panel ? static_cast<QScrollArea*>(m_panel.data())->widget() : nullptr;
    // The reference points into the filter's own list and holds until the facets are rebuilt, so
    // handlers that run later capture keys and values by copy.
    const std::vector<FacetInfo>& facets = m_filter.facets();
    auto facetOf = [&facets](const QString& key) -> const FacetInfo* {
        for (const FacetInfo& f : facets)
            if (f.key == key) return &f;
        return nullptr;
    };
    auto addSection = [&](Section* s, bool open) {
        s->header = new QToolButton(parent);
        s->header->setObjectName(QStringLiteral("filterSection_") + (s->key.isEmpty() ? s->title : s->key));
        s->header->setCheckable(true);
        s->header->setChecked(open);
        s->header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        s->header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        s->header->setAutoRaise(true);
        s->header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        s->body->setVisible(open);
        // Opening and closing touches the widgets alone; neither the filter nor the settings know
        // which sections are open.
        connect(s->header, &QToolButton::toggled, s->body, [s](bool on) {
            s->body->setVisible(on);
            s->header->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        });
        m_sectionsLayout->addWidget(s->header);
        m_sectionsLayout->addWidget(s->body);
        m_sections.push_back(s);
    };
    auto addBoxes = [&](const char* title, const BoxSpec* specs, size_t n, bool hide) {
        auto* s = new Section;
        s->title = tr(title);
        s->body = new QWidget(parent);
        auto* v = new QVBoxLayout(s->body);
        v->setContentsMargins(14, 0, 0, 4);
        for (size_t i = 0; i < n; ++i) {
            const FacetInfo* f = facetOf(QString::fromLatin1(specs[i].key));
            if (!f) continue;
            auto* box = new QCheckBox(tr(specs[i].label), s->body);
            box->setObjectName(QStringLiteral("filterBox_%1").arg(QLatin1String(specs[i].key)));
            box->setEnabled(f->available);
            if (!f->available)
                box->setToolTip(f->needsFacts ? tr("Not known until the catalogue is imported again")
                                              : tr("Not known here"));
            v->addWidget(box);
            Section::Box b{box, f->key, QString::fromLatin1(specs[i].value), tr(specs[i].label), hide};
            s->boxes.push_back(b);
            connect(box, &QCheckBox::toggled, this, [this, key = b.key, value = b.value](bool on) {
                // refreshCounts() ticks boxes from the selection. Without this guard each such
                // tick would come back as a user's choice and start another refilter.
                if (m_updating) return;
                // A copy is changed rather than the filter's own selection, so that filter, store,
                // settings and labels all change in setSelection().
                FilterSelection sel = m_filter.selection();
                if (on) sel.add(key, value);
                else sel.remove(key, value);
                setSelection(sel);
            });
        }
        addSection(s, true);
    };
    addBoxes(QT_TR_NOOP("Show only"), kShowOnly, std::size(kShowOnly), false);
    addBoxes(QT_TR_NOOP("Hide"), kHide, std::size(kHide), true);

    for (const FacetInfo& f : facets) {
        if (isBoxKey(f.key)) continue;
        auto* s = new Section;
        s->key = f.key;
        s->title = f.title;
        s->body = new QWidget(parent);
        auto* v = new QVBoxLayout(s->body);
        v->setContentsMargins(14, 0, 0, 4);
        // Twelve values still do without a search field; the thirteenth brings one.
        if (f.values.size() > 12) {
            s->search = new QLineEdit(s->body);
            s->search->setObjectName(QStringLiteral("filterSearch_%1").arg(f.key));
            // English writes the facet lower-case inside the sentence; a
            // translation gets the title as it is.
            const QString find = tr("Find a %1");
            const QString placeholder = find.arg(find == QLatin1String("Find a %1") ? f.title.toLower() : f.title);
            s->search->setPlaceholderText(placeholder);
            s->search->setAccessibleName(placeholder);
            s->search->setClearButtonEnabled(true);
            v->addWidget(s->search);
        }
        if (f.key == QLatin1String("year")) {
            s->range = new QLineEdit(s->body);
            s->range->setObjectName(QStringLiteral("yearRangeField"));
            s->range->setPlaceholderText(tr("From-to, e.g. 1980-1989"));
            s->range->setAccessibleName(tr("Years from-to"));
            v->addWidget(s->range);
            // Replaces the range part of the year facet and keeps the ticked years. With "1982"
            // and "1980-1989" chosen, typing "1990-1995" leaves "1982" and "1990-1995"; an empty
            // field just drops the range. A single year typed here has no dash and so joins the
            // ticked years.
            connect(s->range, &QLineEdit::editingFinished, this, [this, s] {
                FilterSelection sel = m_filter.selection();
                QStringList years = sel.values(QStringLiteral("year"));
                years.removeIf([](const QString& y) { return y.contains(QLatin1Char('-')); });
                const QString range = s->range->text().trimmed();
                if (!range.isEmpty()) years << range;
                FilterSelection next = sel;
                next.set(QStringLiteral("year"), years);
                // A range the filter cannot read stays in the field for correction, and the filter
                // in use is left as it was.
                if (!m_filter.check(next).isEmpty()) return;
                // The signal can come for text that is already in force, and comparing first
                // spares a refilter then.
                if (next != sel) setSelection(next);
            });
        }
        s->list = new QListWidget(s->body);
        s->list->setObjectName(QStringLiteral("filterList_%1").arg(f.key));
        s->list->setAccessibleName(f.title);
        s->list->setUniformItemSizes(true);
        const int rows = int(std::min<qsizetype>(f.values.size(), 10));
        // Three values give a list three rows high, thirty give ten rows and a scroll bar, and an
        // empty facet still gets the height of one row.
        s->list->setFixedHeight(std::max(rows, 1) * (s->list->fontMetrics().height() + 4) + 6);
        for (qsizetype i = 0; i < f.values.size(); ++i) {
            // Items are appended in the order of f.values, and refreshCounts() relies on row i
            // standing for value i. The plain value is kept in UserRole because the visible text
            // will also carry a count.
            auto* item = new QListWidgetItem(f.labels.value(i), s->list);
            item->setData(Qt::UserRole, f.values[i]);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(Qt::Unchecked);
        }
        v->addWidget(s->list);
        s->body->setEnabled(f.available);
        if (!f.available)
            s->body->setToolTip(f.needsFacts ? tr("Not known until the catalogue is imported again")
                                             : tr("Not known here"));
        // Connected after the list is filled, so that setting the first check states sends nothing
        // here. The signal also comes for text and colour changes, which refreshCounts() makes
        // under m_updating.
        connect(s->list, &QListWidget::itemChanged, this, [this, key = f.key](QListWidgetItem* item) {
            if (m_updating) return;
            FilterSelection sel = m_filter.selection();
            const QString value = item->data(Qt::UserRole).toString();
            if (item->checkState() == Qt::Checked) {
                sel.add(key, value);
            } else {
                // Removal ignores case because ticking does: a view holding "namco" ticks the item
                // "Namco", and an exact removal would leave "namco" chosen.
                QStringList values = sel.values(key);
                values.removeIf([&](const QString& chosen) { return chosen.compare(value, Qt::CaseInsensitive) == 0; });
                sel.set(key, values);
            }
            setSelection(sel);
        });
        if (s->search) {
            connect(s->search, &QLineEdit::textChanged, s->list, [list = s->list](const QString& text) {
                for (int i = 0; i < list->count(); ++i) {
                    QListWidgetItem* item = list->item(i);
                    // The search looks at the plain value, so typing "12" does not find an item
                    // because of its count. Hidden items keep their ticks and go on filtering.
                    item->setHidden(!text.isEmpty() &&
                                    !item->data(Qt::UserRole).toString().contains(text, Qt::CaseInsensitive));
                }
            });
        }
        // A known facet with up to six values starts open; a longer or unknown one starts closed.
        addSection(s, f.available && f.values.size() <= 6);
    }
    refreshCounts();
}

// Passes the sources to the filter, which just marks itself stale; the facets are worked out when
// rebuildSections() asks for them. The data behind both pointers stays the caller's and has to
// live as long as the filter uses it.
void FilterPanelController::setSources(const MachineFactsTable* facts, const CategoryData* categories,
                                       std::optional<QSet<QString>> present, const QString& note) {
    // Read before the stored filter can come back below, so that going from unfiltered to filtered
    // is noticed as well.
    const bool wasActive = m_filter.isActive();
    m_filter.setMachineFacts(facts);
    m_filter.setCategories(categories);
    m_filter.setPresentSets(std::move(present));
    setNote(note);
    if (!m_restored) {
        // The filter of the last run, once its facets are known.
        m_restored = true;
        // This goes straight to the filter rather than through the controller's setSelection(),
        // which would refilter, count and signal before the sections exist. Later calls skip it
        // and keep the selection the user has made since.
        m_filter.setSelection(FilterSelection::fromQuery(m_settings.storedString(Key::currentFilter)));
    }
    rebuildSections();
    // Without a filter before or after, the table's rows stay as they are
    // (and so does a record being edited).
    if (wasActive || m_filter.isActive()) m_store.refilter();
    emit filterChanged();
}

QString FilterPanelController::note() const { return m_noteText; }

void FilterPanelController::setNote(const QString& note) {
    m_noteText = note;
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

// invalidate() has to come first: the records' revision does not change with a ROM check, so
// without it the filter would go on using its old columns and base.
void FilterPanelController::refreshAvailability() {
    m_filter.invalidate();
    rebuildSections();
    if (m_filter.isActive()) m_store.refilter();
    refreshCounts();
    emit filterChanged();
}

// The one path for a changed filter, whether from a box, a list, the menu or a view. The filter is
// set before the store refilters, because the store works with this filter. Counts are refreshed
// in place, without a rebuild, since the caller may be a handler of a section's own widget.
void FilterPanelController::setSelection(const FilterSelection& selection) {
    m_filter.setSelection(selection);
    m_store.refilter();
    storeSelection();
    refreshCounts();
    emit filterChanged();
}

void FilterPanelController::showCategoryFolder() {
    const QString chosen = m_settings.storedString(Key::categoryFolder);
    m_folder->setText(chosen.isEmpty() ? tr("Category files: the emulator's categorypath")
                                       : tr("Category files: %1").arg(chosen));
}

void FilterPanelController::storeSelection() {
    const QString query = m_filter.selection().toQuery();
    // Choosing the same filter again causes no settings write.
    if (m_settings.storedString(Key::currentFilter) != query) m_settings.setString(Key::currentFilter, query);
}

// Brings ticks, numbers and titles in line with the selection. counts[c][v] is the number for
// value v of facet c, in the same order as the facets and their values. Nothing happens once the
// panel is gone.
void FilterPanelController::refreshCounts() {
    if (!m_panel) return;
    const std::vector<std::vector<int>> counts = m_filter.counts();
    const std::vector<FacetInfo>& facets = m_filter.facets();
    const FilterSelection& sel = m_filter.selection();
    auto facetIndex = [&facets](const QString& key) {
        for (size_t i = 0; i < facets.size(); ++i)
            if (facets[i].key == key) return int(i);
        return -1;
    };
    m_updating = true;
    for (Section* s : m_sections) {
        int chosen = 0;
        for (Section::Box& b : s->boxes) {
            const int c = facetIndex(b.key);
            if (c < 0) continue;
            // A "Hide" box selects "no" but shows the count of "yes". With 40 BIOS sets in reach
            // it reads "BIOS sets (40)", and it keeps that number once ticked, because a facet's
            // counts leave its own choice out.
            const qsizetype v = facets[size_t(c)].values.indexOf(b.countsOther ? QStringLiteral("yes") : b.value);
            const int n = v >= 0 ? counts[size_t(c)][size_t(v)] : 0;
            b.box->setChecked(sel.contains(b.key, b.value));
            chosen += b.box->isChecked();
            b.box->setText(facets[size_t(c)].available ? QStringLiteral("%1 (%2)").arg(b.label, number(n)) : b.label);
        }
        if (s->list) {
            const int c = facetIndex(s->key);
            const QStringList values = sel.values(s->key);
            for (int i = 0; i < s->list->count(); ++i) {
                QListWidgetItem* item = s->list->item(i);
                const QString value = item->data(Qt::UserRole).toString();
                const bool on = std::any_of(values.begin(), values.end(), [&](const QString& v) {
                    return v.compare(value, Qt::CaseInsensitive) == 0;
                });
                // Check state and text are set just when they differ, as each change makes the
                // list send a signal and repaint.
                if ((item->checkState() == Qt::Checked) != on) item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
                const int n = c >= 0 && size_t(i) < counts[size_t(c)].size() ? counts[size_t(c)][size_t(i)] : 0;
                const QString label = facets[size_t(c)].labels.value(i);
                const QString text = QStringLiteral("%1 (%2)").arg(label, number(n));
                if (item->text() != text) item->setText(text);
                // A value that would show nothing is greyed, but a chosen one keeps its colour so
                // that it can be found and unticked. UserRole + 1 remembers the grey state, which
                // spares setting the brush on each refresh.
                const bool dim = n == 0 && !on;
                if (item->data(Qt::UserRole + 1).toBool() != dim) {
                    item->setData(Qt::UserRole + 1, dim);
                    item->setForeground(dim ? s->list->palette().brush(QPalette::Disabled, QPalette::Text)
                                            : s->list->palette().brush(QPalette::Active, QPalette::Text));
                }
            }
            // Counts the chosen entries, not the ticks: "1980-1989" ticks no year in the list but
            // still counts as one.
            chosen = int(values.size());
            if (s->range) {
                QString range;
                for (const QString& v : values)
                    if (v.contains(QLatin1Char('-'))) range = v;
                // A field with focus is left alone, so that a refresh does not replace a range
                // being typed.
                if (!s->range->hasFocus()) s->range->setText(range);
            }
        }
        QString title = s->title;
        if (s->list) {
            const int c = facetIndex(s->key);
            if (c >= 0 && !facets[size_t(c)].available) title += tr(" (not known)");
        }
        if (chosen > 0 && s->list) title += tr(" \u2022 %1 chosen").arg(chosen);
        s->header->setText(title);
    }
    m_updating = false;
    const int shown = m_filter.shownCount();
    m_shown->setText(tr("%1 of %2 games shown").arg(number(shown), number(int(m_store.records().size()))));
}

std::vector<SavedView> FilterPanelController::views() const {
    // Parsed afresh on each call, so a save or a delete needs no cached list brought up to date.
    return allViews(m_settings.storedString(Key::savedViews));
}

QString FilterPanelController::currentViewName() const {
    // Views are compared by filter alone, without their sort order. Where two have the same
    // filter, the first one in the list gives the name.
    for (const SavedView& v : views())
        if (v.selection == m_filter.selection()) return v.name;
    return QString();
}

QString FilterPanelController::currentViewTitle() const {
    for (const SavedView& v : views())
        if (v.selection == m_filter.selection()) return viewTitle(v);
    return QString();
}

bool FilterPanelController::applyView(const QString& name) {
    for (const SavedView& v : views()) {
        // Names are compared without regard to case, and the first match is used.
        if (v.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        setSelection(v.selection);
        // Views without a sort key leave the table's sort order as the user has it.
        if (!v.sortKey.isEmpty()) m_store.setSortKey(v.sortKey, v.ascending);
        return true;
    }
    return false;
}

bool FilterPanelController::saveView(const QString& rawName) {
    // simplified() trims the name and turns runs of white space into one space, so tabs and line
    // breaks, which separate the parts of the stored text, cannot get into it.
    const QString name = rawName.simplified();
    if (name.isEmpty()) return false;
    for (const SavedView& b : builtInViews())
        if (b.name.compare(name, Qt::CaseInsensitive) == 0) return false;
    // Reads the user's views alone, so that the built-in ones are not copied into the settings. A
    // view with exactly this name is replaced where it stands; a new one goes to the end.
    std::vector<SavedView> saved = parseSavedViews(m_settings.storedString(Key::savedViews));
    auto it = std::find_if(saved.begin(), saved.end(), [&](const SavedView& v) { return v.name == name; });
    const SavedView view{name, m_filter.selection(), false};
    if (it != saved.end()) *it = view;
    else saved.push_back(view);
    m_settings.setString(Key::savedViews, savedViewsText(saved));
    m_settings.synchronize();
    rebuildMenu();
    emit filterChanged();
    return true;
}

bool FilterPanelController::deleteView(const QString& name) {
    std::vector<SavedView> saved = parseSavedViews(m_settings.storedString(Key::savedViews));
    const auto before = saved.size();
    saved.erase(std::remove_if(saved.begin(), saved.end(), [&](const SavedView& v) { return v.name == name; }),
                saved.end());
    // An unknown name, and with it a built-in one that has no saved entry, ends here with no
    // settings write.
    if (saved.size() == before) return false;
    m_settings.setString(Key::savedViews, savedViewsText(saved));
    m_settings.synchronize();
    rebuildMenu();
    emit filterChanged();
    return true;
}

void FilterPanelController::rebuildMenu() {
    // The menus delete the view actions they own (the group forgets them).
    m_menu->clear();
    m_deleteMenu->clear();
    m_menu->addAction(m_showPanel);
    m_menu->addAction(m_saveView);
    m_menu->addAction(m_clear);
    m_menu->addSeparator();
    const QString current = currentViewName();
    bool builtIn = true;
    for (const SavedView& v : views()) {
        // Built-in views come first in the list, so the first saved one marks the place for the
        // separator, and the flag keeps it to one.
        if (builtIn && !v.builtIn) {
            m_menu->addSeparator();
            builtIn = false;
        }
        QAction* a = m_menu->addAction(viewTitle(v));
        a->setCheckable(true);
        a->setChecked(v.name == current);
        m_viewGroup->addAction(a);
        // The name is captured by value: the list from views() is gone by the time the action is
        // triggered.
        connect(a, &QAction::triggered, this, [this, name = v.name] { applyView(name); });
        if (!v.builtIn) {
            QAction* d = m_deleteMenu->addAction(v.name);
            connect(d, &QAction::triggered, this, [this, name = v.name] { deleteView(name); });
        }
    }
    m_menu->addSeparator();
    m_menu->addMenu(m_deleteMenu);
    m_deleteMenu->setEnabled(!m_deleteMenu->isEmpty());
}

}  // namespace vorlane
