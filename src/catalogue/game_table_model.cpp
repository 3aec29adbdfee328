/*
 * Presents the catalogue store's arranged records to Qt views as a table, and keeps nothing of the
 * records itself: cell text, sort order and row count come from the store each time they are asked
 * for. What it does hold is the list of column identifiers, the table font, a one-row colour memo
 * and the set of rows whose icons are still pending. Signals from the store, the settings and the
 * icon source are turned into resets or narrow dataChanged ranges, so that a view redraws no more
 * than it must. Column changes go through the begin/end calls of QAbstractTableModel, which must
 * enclose the edit of m_columns. A painter brackets its work with beginPaintPass and endPaintPass
 * to have row colours reused between cells.
 */
#include "catalogue/game_table_model.h"
#include "settings/settings_keys.h"

#include <QGuiApplication>
#include <utility>

namespace vorlane {

GameTableModel::GameTableModel(CatalogueStore* store, SettingsStore& settings, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_settings(settings), m_transformer(settings),
      m_columns(layoutColumns()) {
    // Runs before the connections below, so m_font is already set when the first view asks for
    // Qt::FontRole.
    refreshFont();
    connect(m_store, &CatalogueStore::arrangedChanged, this, [this] {
        // Pending rows are remembered by number, and after a rearrangement the same number can
        // stand for another record.
        m_pendingIconRows.clear();
        beginResetModel();
        endResetModel();
    });
    connect(m_store, &CatalogueStore::playableChanged, this, [this] {
        // The column is looked up on each signal because columns come and go; -1 means it is not
        // there and nothing needs redrawing.
        const int column = columnWithIdentifier(QStringLiteral("playable"));
        if (column >= 0 && rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
    });
    connect(m_store, &CatalogueStore::rowChanged, this, [this](int row) {
        if (row < 0 || row >= rowCount() || m_columns.isEmpty()) return;
        emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::tablefontName || key == Key::fontSize) {
            refreshFont();
        } else if (key.startsWith(Key::tableViewTextColor.name()) || key == Key::romsPath ||
                   key == Key::romsPathCheckButton) {
            // These keys only affect the text colour, so the range covers all cells but names just
            // the foreground role. The row and column tests keep index() from being asked for a
            // last cell of -1 in an empty table.
            if (rowCount() > 0 && !m_columns.isEmpty())
                emit dataChanged(index(0, 0), index(rowCount() - 1, int(m_columns.size()) - 1), {Qt::ForegroundRole});
        }
    });
    connect(&m_settings, &SettingsStore::reverted, this, [this] { refreshFont(); });
}

QStringList GameTableModel::layoutColumns() {
    return {QStringLiteral("romid"), QStringLiteral("year"), QStringLiteral("oem"), QStringLiteral("status"),
            QStringLiteral("playable")};
}

// An identifier without a caption of its own comes back unchanged, so a new column still gets a
// header. The captions are translated at each call, not stored.
QString GameTableModel::headerForIdentifier(const QString& id) {
    if (id == QLatin1String("romid")) return tr("Set name");
    if (id == QLatin1String("parentid")) return tr("Parent");
    if (id == QLatin1String("title")) return tr("Title En");
    if (id == QLatin1String("titlejp")) return tr("Title Jp");
    if (id == QLatin1String("year")) return tr("Year");
    if (id == QLatin1String("oem")) return tr("Manufacturer");
    if (id == QLatin1String("status")) return tr("Status");
    if (id == QLatin1String("playable")) return tr("Playable");
    if (id == QLatin1String("lastplayed")) return tr("Last played");
    if (id == QLatin1String("playcount")) return tr("Play count");
    if (id == QLatin1String("playtime")) return tr("Play time");
    return id;
}

// The new index equals the old size: with five columns the insertion is announced at 5, before the
// list grows.
bool GameTableModel::appendColumn(const QString& identifier) {
    if (m_columns.contains(identifier)) return false;
    const int at = int(m_columns.size());
    beginInsertColumns({}, at, at);
    m_columns.append(identifier);
    endInsertColumns();
    return true;
}

void GameTableModel::setPlayColumnShown(const QString& identifier, bool shown) {
    if (!isPlayColumn(identifier) || m_columns.contains(identifier) == shown) return;
    if (!shown) {
        removeColumnWithIdentifier(identifier);
        return;
    }
    // After the fixed columns and the play columns that come before it.
    int at = 0;
    // The scan keeps the position just after the last column that must precede the new one. With
    // the five fixed columns followed by "title", the first play column gets at = 5 and pushes the
    // title to 6; if an earlier play column already stands at 5, the next one gets 6. The inner
    // loop stops at the identifier itself, so later play columns never move the position.
    const QStringList fixed = layoutColumns();
    for (int c = 0; c < m_columns.size(); ++c) {
        if (fixed.contains(m_columns[c])) at = c + 1;
        for (const char* p : kPlayColumns) {
            if (identifier == QLatin1String(p)) break;
            if (m_columns[c] == QLatin1String(p)) at = c + 1;
        }
    }
    beginInsertColumns({}, at, at);
    m_columns.insert(at, identifier);
    endInsertColumns();
}

bool GameTableModel::removeColumnWithIdentifier(const QString& identifier) {
    const int at = int(m_columns.indexOf(identifier));
    if (at < 0) return false;
    beginRemoveColumns({}, at, at);
    m_columns.removeAt(at);
    endRemoveColumns();
    return true;
}

// Starts from the application font and overrides what the settings give. A face that does not
// parse leaves the application font in place, and a size of zero or less keeps the size the font
// already has.
QFont GameTableModel::fontFromSettings(const SettingsStore& settings) {
    QFont font = QGuiApplication::font();
    const QString face = settings.stringOrInitial(Key::tablefontName);
    // The face is kept in QFont's text form ("Family,size,...,weight,...");
    // a bare family name serves too.
    if (face.contains(QLatin1Char(','))) {
        QFont parsed;
        if (parsed.fromString(face)) font = parsed;
    } else if (!face.isEmpty()) {
        font.setFamily(face);
    }
    const double size = settings.realOrInitial(Key::fontSize);
    if (size > 0) font.setPointSizeF(size);
    return font;
}

// Drops the connections to the former source first, so that setting the same source twice does not
// redraw twice. Null is accepted and simply removes the icons; the final redraw makes the views
// pick up the change in either case.
void GameTableModel::setRowIcons(RowIcons* icons) {
    if (m_icons) disconnect(m_icons, nullptr, this, nullptr);
    m_icons = icons;
    auto redrawIcons = [this] {
        m_pendingIconRows.clear();
        if (rowCount() > 0 && !m_columns.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
    };
    // One cell at a time: a view redraws just that cell, where a range makes
    // it redraw everything it shows.
    auto redrawPending = [this] {
        // The set is emptied before any signal goes out: a slot that calls data() at once may
        // insert rows again, which would otherwise alter the set during the loop and lose the new
        // entries.
        const QSet<int> rows = std::exchange(m_pendingIconRows, {});
        for (int row : rows)
            if (row < rowCount()) emit dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
    };
    if (m_icons) {
        connect(m_icons, &RowIcons::iconsReset, this, redrawIcons);
        connect(m_icons, &RowIcons::iconsArrived, this, redrawPending);
    }
    redrawIcons();
}

// Returns early when nothing changed, so tableFontChanged is not emitted for a setting rewritten
// with the same value. m_font is replaced before the signals, since receivers read it back through
// data() or tableFont().
void GameTableModel::refreshFont() {
    const QFont font = fontFromSettings(m_settings);
    if (font == m_font && font.pointSizeF() == m_font.pointSizeF()) return;
    m_font = font;
    if (rowCount() > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, int(m_columns.size()) - 1), {Qt::FontRole});
    emit tableFontChanged();
}

void GameTableModel::beginPaintPass() {
    m_inPaintPass = true;
    // Forgetting the row at both ends of a pass keeps a colour worked out earlier from being
    // reused after the settings or the ROM folder changed.
    m_memoRow = -1;
}

void GameTableModel::endPaintPass() {
    m_inPaintPass = false;
    m_memoRow = -1;
}

int GameTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_store->arrangedCount();
}

int GameTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GameTableModel::data(const QModelIndex& index, int role) const {
    // A view may still hold an index from before the list shrank, so the row and column are
    // checked against the present counts.
    if (!index.isValid() || index.row() >= m_store->arrangedCount() || index.column() >= m_columns.size()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (m_columns[index.column()] == QLatin1String("playable")) {
            // Known once the emulator's ROM check has run.
            if (!m_store->playableKnown()) return role == Qt::ToolTipRole ? tr("Not checked yet") : QString();
            const bool yes = m_store->isPlayable(m_store->arrangedRecord(index.row()).romid);
            if (role == Qt::ToolTipRole)
                return yes ? tr("The emulator's ROM check found what this set needs")
                           : tr("The emulator's ROM check did not find what this set needs");
            return yes ? tr("Yes") : tr("No");
        }
        if (isPlayColumn(m_columns[index.column()])) {
            const PlayFigures f = m_store->playFiguresOf(m_store->arrangedRecord(index.row()).romid);
            // A set without sessions shows blank cells in all play columns, not a count of 0 or an
            // empty duration.
            if (f.sessions == 0) return QString();
            if (m_columns[index.column()] == QLatin1String("lastplayed")) return lastPlayedText(f.lastPlayedMs);
            if (m_columns[index.column()] == QLatin1String("playcount")) return QString::number(f.sessions);
            return playTimeText(f.playedMs);
        }
        return m_store->arrangedRecord(index.row()).attribute(m_columns[index.column()]);
    // The count and the duration are aligned right so that their digits line up; other columns
    // keep the view's default.
    case Qt::TextAlignmentRole:
        if (index.column() < m_columns.size() && (m_columns[index.column()] == QLatin1String("playcount") ||
                                                  m_columns[index.column()] == QLatin1String("playtime")))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole: {
        // The ROM folder check is never cached beyond the row being painted.
        std::optional<QColor> colour;
        // One row is remembered, which suffices when cells are painted row by row: five cells of
        // row 7 cost one transformer call. The memo is an optional, so "no colour" is remembered
        // as well.
        if (m_inPaintPass && m_memoRow == index.row()) {
            colour = m_memoColour;
        } else {
            colour = m_transformer.transformedValue(m_store->arrangedRecord(index.row()).romid);
            if (m_inPaintPass) {
                m_memoRow = index.row();
                m_memoColour = colour;
            }
        }
        if (!colour) return {};
        return *colour;
    }
    case Qt::FontRole: return m_font;
    case Qt::DecorationRole: {
        if (index.column() != 0 || !m_icons) return {};
        const GameRecord& record = m_store->arrangedRecord(index.row());
        bool pending = false;
        const QIcon icon = m_icons->rowIcon(record.romid, record.parentid, &pending);
        // Noted here so that iconsArrived can redraw this one cell; the set is mutable because
        // data() is const.
        if (pending) m_pendingIconRows.insert(index.row());
        if (icon.isNull()) return {};
        return icon;
    }
    default: return {};
    }
}

QVariant GameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) return {};
    if (role == Qt::DisplayRole) return headerForIdentifier(m_columns[section]);
    return {};
}

// The order itself lives in the store. A column of -1, or one that is neither a play figure nor a
// record attribute, leaves the present order alone.
void GameTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= m_columns.size()) return;
    // A record attribute or a play figure; the figures sort the most first.
    if (isPlayColumn(m_columns[column])) {
        m_store->setSortKey(m_columns[column], order == Qt::AscendingOrder);
        return;
    }
    if (gameAttributeIndex(QStringView(m_columns[column])) < 0) return;  // not a record attribute
    m_store->setSortKey(m_columns[column], order == Qt::AscendingOrder);
}

}  // namespace vorlane
