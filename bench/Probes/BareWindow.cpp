// vexo-bare-window [--stay SECONDS]: the yardstick of the game's start and memory. It shows the smallest Qt Quick
// window, a black one of the game's size made from a line of QML. At its first frame it writes the time
// ("first_frame_us N") and ends; with --stay, it ends that many seconds later, after writing its peak resident memory
// in kB ("peak_kb N").

#include "bench/Probes/Measures.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const int stay = argc == 3 && std::string(argv[1]) == "--stay" ? std::stoi(argv[2]) : 0;
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 960; color: \"black\"; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().at(0));
    const auto atFirstFrame = [stay] {
        VEXO::Bench::ReportFirstFrame();
        if (stay == 0)
            ::_exit(0);
        QTimer::singleShot(stay * 1000, [] {
            std::printf("peak_kb %ld\n", VEXO::Bench::PeakKilobytes());
            std::fflush(stdout);
            ::_exit(0);
        });
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, window, atFirstFrame, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
