#include "Engine/Device/KeepAwake.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace VEXO::inline Engine {

Subscription Device::KeepAwake() {
    const QString inhibitor = QStandardPaths::findExecutable("systemd-inhibit");
    if (inhibitor.isEmpty() || QGuiApplication::platformName() == "offscreen")
        return {};

    // `cat` ends with its input, so the lock cannot outlast the game even if that is killed.
    const auto process = std::make_shared<QProcess>();
    process->start(inhibitor, {"--what=idle", "--who=Vexo", "--why=A match is in play", "cat"});
    return Subscription([process] {
        constexpr int GraceMilliseconds = 100;
        process->closeWriteChannel();
        process->waitForFinished(GraceMilliseconds);
    });
}

} // namespace VEXO::inline Engine
