#include "catalogue/game_table_controller.h"
#include "settings/settings_keys.h"
#include "settings/table_background.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vorlane {

namespace {
const char* const kLayoutColumns[] = {"romid", "year", "oem", "status", "playable"};
// Widest a fitted column gets, in average characters of the table font,
// and the share of its distinct values it fits (set names: all).
constexpr int kMaxFitChars = 24;
constexpr int kMaxSetNameChars = 20;
constexpr double kFitShare = 0.97;
// The share of the table's width the title column keeps while the other
// columns have fitted widths (and its least width in pixels), and the fewest
// characters those show.
constexpr double kTitleShare = 0.4;
constexpr int kTitleLeast = 100;
constexpr int kLeastChars = 4;
}  // namespace

GameTableController::GameTableController(QTableView* table, CatalogueStore* store, SettingsStore& settings,
                                         QObject* parent)
    : QObject(parent), m_table(table), m_store(store), m_settings(settings),
      m_model(new GameTableModel(store, settings, this)) {
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setWordWrap(false);

    QHeaderView* header = m_table->horizontalHeader();
    header->setMinimumSectionSize(40);
    header->setSectionsMovable(false);
    header->setStretchLastSection(true);
    // Header clicks sort through the catalogue (the view's own sorting stays
    // off so that the list is never sorted twice).
    m_table->setSortingEnabled(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this](int section, Qt::SortOrder order) { m_model->sort(section, order); });
    fitLayoutColumns();
    buildColumnMenu();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->hide();

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { pushSelectionToStore(); });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_syncing = true; });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_syncing = false;
        // A new catalogue (an import, a reload) has other values to fit.
        if (m_store->records().size() != m_fittedRecords) fitLayoutColumns();
        pullSelectionFromStore();
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (m_settingWidths || m_rebuilding || !m_table->isVisible()) return;
        const QString id = m_model->columnIdentifiers().value(section);
        for (const char* c : kLayoutColumns)
            if (id == QLatin1String(c)) storeColumnWidths();
    });
    connect(m_store, &CatalogueStore::selectionChanged, this, [this] { pullSelectionFromStore(); });
    connect(m_table->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (m_titleOverflow) scrollTitleIntoView();
    });
    connect(m_model, &GameTableModel::tableFontChanged, this, [this] {
        applyRowHeight();
        fitLayoutColumns();
    });
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::rowHeight) applyRowHeight();
    });
    connect(&m_settings, &SettingsStore::reverted, this, [this] { applyRowHeight(); });
    applyRowHeight();
    pullSelectionFromStore();
    m_table->viewport()->installEventFilter(this);
    buildEmptyHint();
    connect(m_store, &CatalogueStore::arrangedChanged, this, [this] { updateEmptyHint(); });
    updateEmptyHint();
}

void GameTableController::buildEmptyHint() {
    auto* hint = new QWidget(m_table->viewport());
    hint->setObjectName(QStringLiteral("emptyCatalogueHint"));
    auto* layout = new QVBoxLayout(hint);
    auto* text = new QLabel(tr("There are no games in the catalogue yet.\n\n"
                               "Vorlane builds it from the games the installed emulator knows. "
                               "The same import is in the Utility window (Window > Utility), on its Catalogue tab."),
                            hint);
    text->setObjectName(QStringLiteral("emptyCatalogueText"));
    text->setProperty("plainText", text->text());
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    auto* button = new QPushButton(tr("Import from the emulator…"), hint);
    button->setObjectName(QStringLiteral("emptyCatalogueImportButton"));
    connect(button, &QPushButton::clicked, this, &GameTableController::importRequested);
    layout->addStretch();
    layout->addWidget(text);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_emptyHint = hint;
}

void GameTableController::updateEmptyHint() {
    if (!m_emptyHint) return;
    const bool empty = m_store->records().empty();
    if (empty) {
        QWidget* viewport = m_table->viewport();
        const int width = std::min(viewport->width() - 24, 420);
        m_emptyHint->setGeometry((viewport->width() - width) / 2, 0, std::max(width, 200), viewport->height());
        // Text that reads on the table's background (given in the text
        // itself: the desktop style may paint labels in its own colour).
        const QColor base = m_table->palette().color(QPalette::Base);
        const QColor ink = base.lightness() < 128 || base.alpha() < 128 ? QColor(230, 230, 230) : QColor(30, 30, 30);
        if (auto* text = m_emptyHint->findChild<QLabel*>(QStringLiteral("emptyCatalogueText"))) {
            QString html = text->property("plainText").toString().toHtmlEscaped();
            html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            text->setText(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(ink.name(), html));
        }
    }
    m_emptyHint->setVisible(empty);
}

bool GameTableController::eventFilter(QObject* watched, QEvent* event) {
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize) {
        updateEmptyHint();
        // The widths follow the table's width.
        if (m_table->viewport()->width() != m_fittedViewport) fitLayoutColumns();
    }
    // Each paint of the table is one pass of the model's row colours: the
    // paint is delivered here, inside the pass, and not delivered again.
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Paint && !m_inPaint) {
        m_inPaint = true;
        m_model->beginPaintPass();
        QCoreApplication::sendEvent(watched, event);
        m_model->endPaintPass();
        m_inPaint = false;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool GameTableController::applyTitleLanguage(int language) {
    const bool hasEnglish = m_model->columnWithIdentifier(QStringLiteral("title")) >= 0;
    const bool hasJapanese = m_model->columnWithIdentifier(QStringLiteral("titlejp")) >= 0;
    if (language == 0) {
        if (hasEnglish) return false;
        showEnglishTitles();
        return true;
    }
    if (language == 1) {
        if (hasJapanese) return false;
        showJapaneseTitles();
        return true;
    }
    return false;
}

void GameTableController::showEnglishTitles() { buildTitleColumn(QStringLiteral("title"), QStringLiteral("titlejp")); }
void GameTableController::showJapaneseTitles() { buildTitleColumn(QStringLiteral("titlejp"), QStringLiteral("title")); }

void GameTableController::buildTitleColumn(const QString& identifier, const QString& other) {
    // The selection is the catalogue's: while columns come and go the view's
    // partial row selections say nothing, and afterwards the view shows the
    // catalogue's selection again.
    m_rebuilding = true;
    m_model->appendColumn(identifier);
    const int column = m_model->columnWithIdentifier(identifier);
    QHeaderView* header = m_table->horizontalHeader();
    header->resizeSection(column, 273);
    header->setMinimumSectionSize(40);
    // The single ascending sort on the new column's attribute.
    m_store->setSortKey(identifier, true);
    {
        const QSignalBlocker block(header);
        header->setSortIndicator(column, Qt::AscendingOrder);
    }
    m_model->removeColumnWithIdentifier(other);
    const int now = m_model->columnWithIdentifier(identifier);
    {
        const QSignalBlocker block(header);
        header->setSortIndicator(now, Qt::AscendingOrder);
    }
    // The title column takes the rest of the table's width.
    fitLayoutColumns();
    m_rebuilding = false;
    pullSelectionFromStore();
}

void GameTableController::setBackgroundColor(const QColor& colour) {
    paintTableBackground(m_table, colour);
    updateEmptyHint();
}

void GameTableController::selectOnly(int row) {
    if (row < 0 || row >= m_model->rowCount()) return;
    m_table->selectionModel()->select(m_model->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
    scrollToRow(row);
}

void GameTableController::scrollToRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) return;
    m_table->scrollTo(m_model->index(row, 0));
}

void GameTableController::pushSelectionToStore() {
    if (m_syncing || m_rebuilding) return;
    // A row counts as selected when any of its cells is.
    std::vector<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    m_syncing = true;
    m_store->setSelectedRows(rows);
    m_syncing = false;
}

void GameTableController::pullSelectionFromStore() {
    if (m_syncing) return;
    const std::vector<int> rows = m_store->selectedRows();
    QItemSelection selection;
    const int last = m_model->columnCount() - 1;
    for (int row : rows) {
        if (row < 0 || row >= m_model->rowCount() || last < 0) continue;
        selection.select(m_model->index(row, 0), m_model->index(row, last));
    }
    m_syncing = true;
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty() && rows.front() >= 0 && rows.front() < m_model->rowCount()) {
        m_table->selectionModel()->setCurrentIndex(m_model->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
        // A selection made by the catalogue (an insertion, an undo, a new
        // filter) is brought into view.
        m_table->scrollTo(m_model->index(rows.front(), 0));
    }
    m_syncing = false;
}

QHash<QString, int> GameTableController::storedColumnWidths() const {
    QHash<QString, int> widths;
    const QStringList parts =
        m_settings.stringOrInitial(Key::tableColumnWidths).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        bool ok = false;
        const int w = colon > 0 ? QStringView(part).mid(colon + 1).toInt(&ok) : 0;
        if (ok && w > 0) widths.insert(part.left(colon), w);
    }
    return widths;
}

void GameTableController::storeColumnWidths() {
    QHeaderView* header = m_table->horizontalHeader();
    QStringList parts;
    for (const char* id : kLayoutColumns) {
        const int column = m_model->columnWithIdentifier(QString::fromLatin1(id));
        if (column >= 0) parts << QStringLiteral("%1:%2").arg(QLatin1String(id)).arg(header->sectionSize(column));
    }
    m_settings.setString(Key::tableColumnWidths, parts.join(QLatin1Char(';')));
}

int GameTableController::fittedWidth(const QString& identifier) const {
    // Wide enough for the catalogue's values in the table font (and the
    // header): every set name, nearly every manufacturer (a few very long
    // names may be cut rather than push the title out of sight), within a
    // limit of characters.
    const QFontMetrics fm(m_model->tableFont());
    const bool setName = identifier == QLatin1String("romid");
    const int cap = fm.averageCharWidth() * (setName ? kMaxSetNameChars : kMaxFitChars);
    // The header as the style draws it, with room for the sort indicator.
    const int headerWidth = m_table->horizontalHeader()->sectionSizeHint(m_model->columnWithIdentifier(identifier));
    const int slot = gameAttributeIndex(QStringView(identifier));
    if (slot < 0) return headerWidth;
    QSet<QString> seen;
    std::vector<int> widths;
    for (const GameRecord& r : m_store->records()) {
        const QString& v = r.*kGameAttributeFields[slot];
        if (seen.contains(v)) continue;
        seen.insert(v);
        widths.push_back(fm.horizontalAdvance(v));
    }
    int fitted = 0;
    if (!widths.empty()) {
        const size_t skipped = setName ? 0 : size_t(double(widths.size()) * (1.0 - kFitShare));
        const size_t at = widths.size() - 1 - skipped;
        std::nth_element(widths.begin(), widths.begin() + long(at), widths.end());
        fitted = widths[at];
    }
    return std::max(headerWidth, std::min(fitted, cap) + 12);
}

void GameTableController::fitLayoutColumns() {
    // Each column wants the user's width when there is one, else a width
    // that fits the catalogue's values. The title column always stays in
    // view with at least kTitleShare of the table: the others narrow for it,
    // down to their headers' widths and then to a few characters: the long
    // texts (manufacturer, status) first, then the short ones (year, the
    // playable mark, whose values fit in a few characters), the set names
    // last. When even that is too wide, the table scrolls so that the title
    // stays in view and the first columns go out of sight.
    const QHash<QString, int> stored = storedColumnWidths();
    QHeaderView* header = m_table->horizontalHeader();
    // The values' widths are worked out once per catalogue and font.
    const QFont font = m_model->tableFont();
    if (m_fittedRecords != m_store->records().size() || m_naturalFont != font) m_natural.clear();
    m_naturalFont = font;
    struct Fit {
        int column;
        int width;
        int header;  // the header's own width
        int least;
        int order;  // narrowed after the columns of a lower order
    };
    std::vector<Fit> fits;
    for (const char* id : kLayoutColumns) {
        const QString identifier = QString::fromLatin1(id);
        const int column = m_model->columnWithIdentifier(identifier);
        if (column < 0) continue;
        if (!m_natural.contains(identifier)) m_natural.insert(identifier, fittedWidth(identifier));
        const int width = stored.value(identifier, 0) > 0 ? stored.value(identifier) : m_natural.value(identifier);
        // Set names are what a user looks for.
        const int order = identifier == QLatin1String("romid")                                             ? 2
                          : identifier == QLatin1String("year") || identifier == QLatin1String("playable") ? 1
                                                                                                           : 0;
        const int least = leastWidth(identifier);
        fits.push_back({column, width, std::max(least, header->sectionSizeHint(column)), least, order});
    }
    const int viewport = m_table->viewport()->width();
    const int titleLeast = std::max(kTitleLeast, int(std::ceil(double(viewport) * kTitleShare)));
    int over = -(viewport - titleLeast);
    for (const Fit& f : fits) over += f.width;
    for (const int order : {0, 1, 2}) {
        for (const bool toHeaders : {true, false}) {
            if (over <= 0 || viewport < 1) break;
            auto floor = [&](const Fit& f) { return std::min(f.width, toHeaders ? f.header : f.least); };
            int room = 0;
            for (const Fit& f : fits)
                if (f.order == order) room += f.width - floor(f);
            if (room <= 0) continue;
            const double shrink = std::min(1.0, double(over) / double(room));
            for (Fit& f : fits) {
                if (f.order != order) continue;
                const int cut = std::min(f.width - floor(f), int(std::ceil(double(f.width - floor(f)) * shrink)));
                f.width -= cut;
                over -= cut;
            }
        }
    }
    m_settingWidths = true;
    for (const Fit& f : fits) header->resizeSection(f.column, f.width);
    // The title column takes the rest; when there is none left, it keeps its
    // least width at the right-hand end and the table shows that end.
    const int title = titleColumn();
    const bool overflow = over > 0 && title >= 0;
    header->setStretchLastSection(!overflow);
    if (overflow) header->resizeSection(title, titleLeast);
    m_settingWidths = false;
    // The scroll bar learns the new widths later: it scrolls once it has.
    m_titleOverflow = overflow;
    if (overflow) scrollTitleIntoView();
    m_fittedRecords = m_store->records().size();
    m_fittedViewport = viewport;
}

int GameTableController::titleColumn() const {
    const int english = m_model->columnWithIdentifier(QStringLiteral("title"));
    return english >= 0 ? english : m_model->columnWithIdentifier(QStringLiteral("titlejp"));
}

void GameTableController::scrollTitleIntoView() {
    const int title = titleColumn();
    if (title < 0) return;
    QHeaderView* header = m_table->horizontalHeader();
    QScrollBar* bar = m_table->horizontalScrollBar();
    // The right-hand end of the title column at the viewport's right edge,
    // or its left edge at the viewport's left when it is the wider.
    const int end = header->sectionPosition(title) + header->sectionSize(title);
    const int wanted = std::min(end - m_table->viewport()->width(), header->sectionPosition(title));
    if (bar->value() < wanted) bar->setValue(std::min(wanted, bar->maximum()));
}

int GameTableController::leastWidth(const QString& identifier) const {
    // A few characters of the values (the header then ends in "…" too);
    // years ("1985", "198?") and the playable mark ("Yes", "No") whole.
    const QFontMetrics fm(m_model->tableFont());
    const int few = fm.averageCharWidth() * kLeastChars + 12;
    if (identifier == QLatin1String("year")) return std::max(few, fm.horizontalAdvance(QStringLiteral("0000?")) + 12);
    if (identifier == QLatin1String("playable"))
        return std::max({few, fm.horizontalAdvance(tr("Yes")) + 12, fm.horizontalAdvance(tr("No")) + 12});
    return few;
}

void GameTableController::applyRowHeight() {
    // "rowHeight" follows the font size; the rows never get lower than the
    // font's own line height so that no text is clipped.
    const double stored = m_settings.realOrInitial(Key::rowHeight);
    const int fontHeight = QFontMetrics(m_model->tableFont()).height() + 4;
    const int height = std::max(int(std::lround(stored)), fontHeight);
    m_table->verticalHeader()->setMinimumSectionSize(std::min(height, 8));
    m_table->verticalHeader()->setDefaultSectionSize(height);
}

void GameTableController::buildColumnMenu() {
    m_columnMenu = std::make_unique<QMenu>(tr("Columns"));
    m_columnMenu->setObjectName(QStringLiteral("columnMenu"));
    const QStringList shown = m_settings.storedString(Key::playColumns).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const char* c : kPlayColumns) {
        const QString id = QString::fromLatin1(c);
        QAction* item = m_columnMenu->addAction(GameTableModel::headerForIdentifier(id));
        item->setObjectName(id + QStringLiteral("ColumnAction"));
        item->setCheckable(true);
        item->setChecked(shown.contains(id));
        m_model->setPlayColumnShown(id, item->isChecked());
        connect(item, &QAction::toggled, this, [this, id](bool on) {
            m_model->setPlayColumnShown(id, on);
            QStringList now;
            for (const char* p : kPlayColumns)
                if (m_model->columnWithIdentifier(QString::fromLatin1(p)) >= 0) now << QString::fromLatin1(p);
            m_settings.setString(Key::playColumns, now.join(QLatin1Char(',')));
        });
    }
    QHeaderView* header = m_table->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& at) { m_columnMenu->popup(header->mapToGlobal(at)); });
}

}  // namespace vorlane
