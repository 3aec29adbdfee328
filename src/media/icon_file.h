#pragma once
// Reads the emulator's game icons: Windows icon files (.ico) of one or more
// pictures, each a PNG or a device-independent bitmap with a transparency
// mask. The directory is checked in full before any picture is read: every
// entry must lie inside the file, so a file whose directory points elsewhere,
// announces more entries than it holds or pictures beyond 256 pixels is
// refused with a reason and never read past its end.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vorlane {

struct DecodedIcon {
    QImage image;   // `side` x `side`, premultiplied ARGB; null when refused
    QString error;  // why `image` is null
};

// The largest icon file read (the biggest real ones are a few tens of KiB).
inline constexpr qint64 kMaxIconFileBytes = 1 << 20;

// Decodes the icon file's picture that suits `side` best (the smallest one
// at least that large, else the largest) and scales it to `side` pixels.
DecodedIcon decodeIcon(const QByteArray& bytes, int side);

// Reads the file at `path` (at most kMaxIconFileBytes, a regular file only)
// and decodes it as decodeIcon does.
DecodedIcon readIconFile(const QString& path, int side);

}  // namespace vorlane
