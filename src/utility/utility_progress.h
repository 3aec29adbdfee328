#pragma once
// Progress reporting shared by the utility tools: the tool calls the callback
// now and then with the work done so far and the total (-1 when the total is
// not known); a callback that returns false cancels the run.

#include <QtGlobal>
#include <functional>

namespace vorlane {

using ProgressCallback = std::function<bool(qint64 done, qint64 total)>;

}  // namespace vorlane
