#pragma once

#include "Engine/Base/TimeSpan.h"

#include <functional>
#include <memory>

class QGuiApplication;

namespace VEXO::inline Engine {

/// The connection to the operating system's events. `main` holds one for as long as it uses windows or sockets.
class Platform {
public:
    enum class Display {
        Window,
        /// Everything works and renders, but off screen.
        None,
    };

    explicit Platform(Display display);
    ~Platform();

    /// Delivers the events that are due (input, socket data, posted work), waiting up to `longestWait` for the first.
    /// For code that runs the frame loop by hand.
    static void PumpEvents(TimeSpan longestWait = {});
    /// Whether events wait for the main thread's next turn, such as the network's, whose thread hands a reply's bytes
    /// and asks for a request's body through them.
    static bool AreEventsWaiting();

    /// Hands the pages that the heaps hold free back to the system, on a worker, once half a second of frames has gone
    /// by without another call and with no work under way: by then the frames after this one have destroyed what was
    /// left for them, and the next screen is built. After a load's replies and a closed screen's items, most of what
    /// they took lies free between blocks that stay, where the heap never returns it by itself. `trimmed` is called on
    /// the main thread after, and never when the frame loop shuts down first.
    static void ReleaseFreedMemory(std::function<void()> trimmed = {});
    /// The same at once, on a worker, where what lies free is free already and the next screen would be built beside
    /// it: the workers' heaps keep what the workers freed for the workers alone. It may hold the main thread up for a
    /// frame, so it is for loading screens.
    static void ReleaseFreedMemoryNow();
    /// Lets go of the pages of program code, the game's and its libraries', that the process holds: a page that runs
    /// again is mapped again from the system's file cache, at the cost of a minor fault. After the boot, most of the
    /// code that it ran does not run again. Only code as it is in its file goes; code written in memory, as a script
    /// engine's, stays. The process's mappings are read on a worker, and dropped on the main thread, which alone loads
    /// and unloads libraries, a few megabytes in each turn of its events, so that a reply that comes meanwhile is not
    /// kept waiting; none once a library has been unloaded since the reading. `done` is called there after, and never
    /// when the frame loop shuts down first.
    static void ReleaseIdleCode(std::function<void()> done = {});

private:
    std::unique_ptr<QGuiApplication> _application;
};

} // namespace VEXO::inline Engine
