// Time from a launch request (planLaunch with the option cache warm) to the
// emulator process having started, against a bare process start of the
// same program and against the first, cold probe of the program's options.
//
// usage: probe_bench [PROGRAM] [ROUNDS]   (PROGRAM defaults to the mame a
// first start finds)

#include "../bench_timing.h"
#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"
#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorlane;
using bench::median;

namespace {

// Starts `program`; answers the milliseconds until it runs, then stops it.
double startAndStop(const QString& program, const QStringList& args, QElapsedTimer& clock) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool started = p.waitForStarted(10000);
    const double ms = clock.nsecsElapsed() / 1e6;
    p.kill();
    p.waitForFinished(5000);
    return started ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString program = args.size() > 1 ? args.at(1) : findDefaultMame();
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 50;
    if (program.isEmpty()) {
        std::fprintf(stderr, "probe_bench: no mame found; name a program\n");
        return 1;
    }
    QTemporaryDir cache;
    OptionTranslator translator(cache.filePath("emulator-options.json"));
    OptionSnapshot options;
    options.executionPath = program;
    const LaunchEnvironment env(translator);

    QElapsedTimer clock;
    clock.start();
    if (!translator.programOptions(program)) {
        std::fprintf(stderr, "probe_bench: %s could not be probed\n", qPrintable(program));
        return 1;
    }
    const double coldMs = clock.nsecsElapsed() / 1e6;
    const int probes = translator.probeCount();

    std::vector<double> planUs, planFileUs, launchMs, bareMs;
    for (int i = 0; i < rounds; ++i) {
        clock.restart();
        const LaunchPlan plan = planLaunch(EmulatorKind::Sdlmame, QStringLiteral("pong"), options, env);
        planUs.push_back(clock.nsecsElapsed() / 1e3);

        // A fresh run of the application: the cache file, not memory, answers.
        translator.clearMemory();
        clock.restart();
        planLaunch(EmulatorKind::Sdlmame, QStringLiteral("pong"), options, env);
        planFileUs.push_back(clock.nsecsElapsed() / 1e3);

        clock.restart();
        const LaunchPlan p2 = planLaunch(EmulatorKind::Sdlmame, QStringLiteral("pong"), options, env);
        launchMs.push_back(startAndStop(p2.program, p2.arguments, clock));

        clock.restart();
        bareMs.push_back(startAndStop(plan.program, plan.arguments, clock));
    }
    if (translator.probeCount() != probes) {
        std::fprintf(stderr, "probe_bench: the warm cache started the program again\n");
        return 1;
    }
    std::printf("program                         %s\n", qPrintable(program));
    std::printf("cold probe (3 runs)             %.1f ms\n", coldMs);
    std::printf("planLaunch, warm memory         %.1f us (median of %d)\n", median(planUs), rounds);
    std::printf("planLaunch, warm cache file     %.1f us\n", median(planFileUs));
    std::printf("launch request -> started       %.2f ms\n", median(launchMs));
    std::printf("bare process start              %.2f ms\n", median(bareMs));
    std::printf("request/bare ratio              %.3f\n", median(launchMs) / std::max(median(bareMs), 1e-9));
    std::printf("cold probe / warm plan ratio    %.0f\n", coldMs * 1000 / std::max(median(planUs), 1e-9));
    return 0;
}
