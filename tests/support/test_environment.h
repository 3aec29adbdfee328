#pragma once
// The user's folders of a test program (home, settings, data, cache,
// runtime) pointed at a temporary folder, so that no test, and no program a
// test starts, touches the real ones.

#include <QTemporaryDir>

namespace vorlane::test {

void isolateUserFolders(const QTemporaryDir& home);

}  // namespace vorlane::test
