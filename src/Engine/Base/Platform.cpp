#include "Engine/Base/Platform.h"

#include "Engine/Tasks/FrameLoop.h"

#include <QGuiApplication>
#include <QTimer>

#include <clocale>
#include <malloc.h>

namespace VEXO::inline Engine {

Platform::Platform(Display display) {
    // By default every thread that allocates may get a heap of its own, up to eight per core, and what a worker frees
    // stays in its heap for it alone. Two heaps are enough for a game whose work is on the main thread.
    mallopt(M_ARENA_MAX, 2);
    if (display == Display::None) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    static char name[] = "vexo";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    _application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    // Qt adopts the user's locale, under which the C library might write "0,5".
    std::setlocale(LC_NUMERIC, "C");
}

Platform::~Platform() {
    FrameLoop::Shutdown();
}

void Platform::PumpEvents(TimeSpan longestWait) {
    QTimer limit;
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    if (longestWait > TimeSpan{}) {
        limit.start(static_cast<int>(longestWait.WholeMilliseconds()));
        flags |= QEventLoop::WaitForMoreEvents;
    }
    QCoreApplication::processEvents(flags);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace VEXO::inline Engine
