// vexo-bare-window [--stay SECONDS]: the yardstick of the game's start and memory. It shows the smallest Qt Quick
// window, a black one of the game's size made from a line of QML, and ends at its first frame; with --stay, that many
// seconds later, after writing its peak resident memory in kB ("peak_kb N").

#include "bench/Probes/PeakMemory.h"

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
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [stay] {
            if (stay == 0)
                ::_exit(0);
            QTimer::singleShot(stay * 1000, [] {
                std::printf("peak_kb %ld\n", VEXO::Bench::PeakKilobytes());
                std::fflush(stdout);
                ::_exit(0);
            });
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
