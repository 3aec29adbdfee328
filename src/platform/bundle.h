#pragma once
#include <QString>

namespace vorlane {

// The executable a bundle folder ("X.app") names in Contents/Info.plist
// (CFBundleExecutable, in Contents/MacOS); a plain executable file answers
// itself. "" when there is none.
QString bundleExecutable(const QString& applicationPath);

}  // namespace vorlane
