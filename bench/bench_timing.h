#pragma once
// Timing helpers shared by the benchmark programs.

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace vorlane::bench {

// The middle value of the runs (0 for none).
inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds one call of `f` takes.
template <typename F> double timeMs(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace vorlane::bench
