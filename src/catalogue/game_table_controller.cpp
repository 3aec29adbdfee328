#include "catalogue/game_table_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace vorlane {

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
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->hide();

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { pushSelectionToStore(); });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_syncing = true; });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_syncing = false;
        pullSelectionFromStore();
    });
    connect(m_store, &CatalogueStore::selectionChanged, this, [this] { pullSelectionFromStore(); });
    connect(m_model, &GameTableModel::tableFontChanged, this, [this] {
        applyRowHeight();
        fitLayoutColumns();
    });
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String("rowHeight")) applyRowHeight();
    });
    connect(&m_settings, &SettingsStore::reverted, this, [this] { applyRowHeight(); });
    applyRowHeight();
    pullSelectionFromStore();
    m_table->viewport()->installEventFilter(this);
}

bool GameTableController::eventFilter(QObject* watched, QEvent* event) {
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
    m_model->appendColumn(identifier);
    const int column = m_model->columnWithIdentifier(identifier);
    QHeaderView* header = m_table->horizontalHeader();
    header->resizeSection(column, 273);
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
    header->setStretchLastSection(true);
}

void GameTableController::setBackgroundColor(const QColor& colour) {
    QPalette pal = m_table->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::AlternateBase, colour);
    pal.setColor(QPalette::Window, colour);
    m_table->setPalette(pal);
    m_table->viewport()->update();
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
    if (m_syncing) return;
    std::vector<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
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

void GameTableController::fitLayoutColumns() {
    // Widths that fit typical values in the table font: a set name, a year
    // ("1981?"), a manufacturer, a status ("preliminary").
    const QFontMetrics fm(m_model->tableFont());
    const struct { const char* id; const char* sample; } samples[] = {
        {"romid", "bublbobl"}, {"year", "0000?"}, {"oem", "Nintendo of Ame"}, {"status", "preliminary"}};
    QHeaderView* header = m_table->horizontalHeader();
    for (const auto& s : samples) {
        const int column = m_model->columnWithIdentifier(QString::fromLatin1(s.id));
        if (column < 0) continue;
        header->resizeSection(column, fm.horizontalAdvance(QString::fromLatin1(s.sample)) + 20);
    }
}

void GameTableController::applyRowHeight() {
    // "rowHeight" follows the font size; the rows never get lower than the
    // font's own line height so that no text is clipped.
    const double stored = m_settings.realValue(QStringLiteral("rowHeight"));
    const int fontHeight = QFontMetrics(m_model->tableFont()).height() + 4;
    const int height = std::max(int(std::lround(stored)), fontHeight);
    m_table->verticalHeader()->setMinimumSectionSize(std::min(height, 8));
    m_table->verticalHeader()->setDefaultSectionSize(height);
}

}  // namespace vorlane
