#pragma once
// The favorites table's model: the displayed order of a FavoritesList, one
// title column ("titleEn" or "titleJp") drawn in the font "FavoritefontName"
// at "fontSize" and in the colour "TableViewTextColor", following changes of
// those settings at once.

#include "favorites/favorites_list.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

namespace vorlane {

class SettingsStore;

class FavoritesTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    FavoritesTableModel(FavoritesList& list, SettingsStore& settings, QObject* parent = nullptr);

    // The title column shows this field (TitleEn or TitleJp); its identifier
    // and header follow.
    void setTitleField(FavoriteField field);
    FavoriteField titleField() const { return m_titleField; }
    QString titleColumnIdentifier() const;  // "titleEn" / "titleJp"

    QFont titleFont() const { return m_font; }
    QColor titleColor() const { return m_color; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void readAppearance();

    FavoritesList& m_list;
    SettingsStore& m_settings;
    FavoriteField m_titleField = FavoriteField::TitleEn;
    QFont m_font;
    QColor m_color;
};

}  // namespace vorlane
