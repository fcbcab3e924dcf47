// Cold start to the login: the program and a bare Qt Widgets dialog with two line edits, started one after the
// other 20 times each (offscreen), timed from the start of the process to the line each prints when its
// login is first drawn; medians.
//     startup_bench SETTINGS [PROGRAM]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kStarts = 20;

double startToLogin(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    double elapsed = -1;
    while (process.waitForReadyRead(10000)) {
        if (process.readAllStandardOutput().contains("login shown")) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    if (elapsed < 0) std::fprintf(stderr, "%s never showed its login:\n%s\n", qPrintable(program),
                                  process.readAllStandardError().constData());
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench SETTINGS [PROGRAM]\n");
        return 2;
    }
    const QString bench = QCoreApplication::applicationDirPath();
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : bench + "/../app/varnel";
    const QString bare = bench + "/bare_login";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("VARNEL_CONFIG", QString::fromLocal8Bit(argv[1]));
    environment.insert("VARNEL_START_PROBE", "1");

    std::vector<double> programTimes, bareTimes;
    for (int i = 0; i < kStarts; ++i) {
        programTimes.push_back(startToLogin(program, environment));
        bareTimes.push_back(startToLogin(bare, environment));
    }
    if (std::count(programTimes.begin(), programTimes.end(), -1) || std::count(bareTimes.begin(), bareTimes.end(), -1))
        return 1;
    const double p = median(programTimes), b = median(bareTimes);
    std::printf("start to login: program %.1f ms, bare dialog %.1f ms, %.2f x (medians of %d alternate starts)\n", p,
                b, p / b, kStarts);
    return 0;
}
