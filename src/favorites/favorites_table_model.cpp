/*
 * Shows the favorites list to a Qt view as one column of titles, in the list's displayed order.
 * The model holds no rows of its own: data() reads each title from the list when asked, and takes
 * font and colour from two cached fields that readAppearance() refills when their settings change
 * or are reverted. Because nothing is copied, a change of the list's order or length has to arrive
 * as arrangedChanged, which resets the model.
 */
#include "favorites/favorites_table_model.h"

#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QGuiApplication>

namespace vorlane {

FavoritesTableModel::FavoritesTableModel(FavoritesList& list, SettingsStore& settings, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_settings(settings) {
    readAppearance();
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::favoritefontName || key == Key::fontSize || key == Key::tableViewTextColor) readAppearance();
    });
    connect(&m_settings, &SettingsStore::reverted, this, &FavoritesTableModel::readAppearance);
    // The list re-arranges itself after every change; the model resets with it.
    connect(&m_list, &FavoritesList::arrangedChanged, this, [this] {
        // A reset makes attached views forget their selection, so whoever needs it must select
        // again after modelReset.
        beginResetModel();
        endResetModel();
    });
}

void FavoritesTableModel::setTitleField(FavoriteField field) {
    // Any other field is ignored, which keeps the column, its identifier and its header on one of
    // the two titles.
    if (field != FavoriteField::TitleEn && field != FavoriteField::TitleJp) return;
    m_titleField = field;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    // An empty list has no valid corner indexes, hence the guard; ten rows give the range row 0 to
    // row 9.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
}

QString FavoritesTableModel::titleColumnIdentifier() const {
    return m_titleField == FavoriteField::TitleJp ? QStringLiteral("titleJp") : QStringLiteral("titleEn");
}

int FavoritesTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_list.count(); }

int FavoritesTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant FavoritesTableModel::data(const QModelIndex& index, int role) const {
    // arrangedEntry() does no range check of its own, so a stale row has to be stopped here.
    if (!index.isValid() || index.row() >= m_list.count()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return m_list.arrangedEntry(index.row()).value(m_titleField);
    case Qt::FontRole: return m_font;
    case Qt::ForegroundRole: return m_color;
    default: return {};
    }
}

QVariant FavoritesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section != 0 || role != Qt::DisplayRole) return {};
    return m_titleField == FavoriteField::TitleJp ? tr("Title Jp") : tr("Title En");
}

void FavoritesTableModel::readAppearance() {
    QFont font = QGuiApplication::font();
    const QString face = m_settings.stringOrInitial(Key::favoritefontName);
    // Kept in QFont's text form ("Family,size,..."); a bare family name serves too.
    if (face.contains(QLatin1Char(','))) {
        QFont parsed;
        // Text that does not parse leaves the application font in place.
        if (parsed.fromString(face)) font = parsed;
    } else if (!face.isEmpty()) {
        font.setFamily(face);
    }
    const double size = m_settings.realOrInitial(Key::fontSize);
    // Applied last, so it overrides a size inside the font text: "Serif,10,..." with a fontSize of
    // 14 is drawn at 14 points. A size of zero or less changes nothing.
    if (size > 0) font.setPointSizeF(size);
    m_font = font;
    m_color = toQColor(m_settings.colorOrInitial(Key::tableViewTextColor).value_or(SettingsColor::grey(1.0, 1.0)));
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::FontRole, Qt::ForegroundRole});
}

}  // namespace vorlane
