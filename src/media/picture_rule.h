#pragma once
// Which picture file shows for a game: the set's own picture in the chosen
// picture folder, else its parent set's, else the application's placeholder.

#include "settings/settings_key.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlane {

// The placeholder shown when a set has no picture (an application resource).
inline constexpr const char* kPlaceholderName = "nonimage.jpg";
QString placeholderPath();  // ":/images/nonimage.jpg"

// The candidates in the order they are tried, without the placeholder:
// F/N/0000.png, F/N.png and, unless `suppressParent`, F/P/0000.png, F/P.png.
// Paths are plain text joins, not normalised.
QStringList pictureCandidates(const QString& folder, const QString& set, const QString& parent, bool suppressParent);

// The first candidate at which a file exists, else `placeholder`
// (placeholderPath() when empty).
QString choosePicture(const QString& folder, const QString& set, const QString& parent, bool suppressParent,
                      const QString& placeholder = {});

// The picture folder of a screen-folder position (0 snapshots, 1 title
// screens, 2 flyers): its settings key and the label shown beside the
// picture. Empty for any other position.
std::optional<SettingsKey> pictureFolderKey(int position);
QString pictureFolderLabel(int position);

}  // namespace vorlane
