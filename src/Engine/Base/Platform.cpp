#include "Engine/Base/Platform.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Net/Http.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <QTimer>
#include <private/qthread_p.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <link.h>
#include <malloc.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

// The game's programs are linked with jemalloc (CMakeLists.txt), which reads its settings from `malloc_conf` and is
// asked through `mallctl`; where the C library's allocator or the sanitizers' stands, as in the game's tests, `mallctl`
// is null. With jemalloc's defaults, four heaps a core and large blocks kept for reuse, a match's peak was 10 MB over
// the C library's: three heaps take 4 MB of that off, handing blocks of 1 MB or more back as they are freed 2 MB, and
// each thread's cache kept to blocks of 4 KB or less and half as many of each size 2 MB more, with the login as fast.
// Handing back blocks of 128 KB or more, as the C library does, made the login slower. No thread of its own wakes to
// purge: the game hands freed pages back where it lets memory go.
extern "C" {
int mallctl(const char* name, void* old, std::size_t* oldLength, void* value, std::size_t length) __attribute__((weak));
const char* malloc_conf =
    "narenas:3,oversize_threshold:1048576,tcache_max:4096,lg_tcache_nslots_mul:-1,background_thread:false";
}

namespace VEXO::inline Engine {
namespace {

bool IsJemalloc() {
    return mallctl != nullptr;
}

/// Hands the pages that every heap holds free back to the system.
void ReleaseFreedPages() {
    if (IsJemalloc()) {
        // 4096: MALLCTL_ARENAS_ALL. A refusal would otherwise keep every freed page without a sign.
        if (const int error = mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0); error != 0)
            Console::Write(LogType::Warning, "[Platform] The allocator refused to purge: " + std::to_string(error));
    } else
        malloc_trim(0);
}

/// Mesa reaches a graphics card through its render node, and without one draws OpenGL on the processor. Asking OpenGL
/// itself would load that renderer, which takes 80 to 150 ms.
bool HasGraphicsCard() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    }
    return false;
}

/// OpenGL on the processor costs a whole core in a match, in threads of its own; Qt's software renderer draws the same
/// picture with a sixth of that. Its own threaded loop paints beside the main thread, as Qt's OpenGL loop does. What
/// the environment chooses stands.
void ChooseRenderer() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND") ||
        HasGraphicsCard())
        return;
    qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "threaded");
}

/// A mapping of code from a file, executable and private: its addresses and the file's path.
struct CodeMapping {
    std::uintptr_t Start = 0;
    std::uintptr_t End = 0;
    /// Whether a page of its own has been written over, which smaps or pagemap tells, not maps.
    bool IsWrittenOver = false;
};

/// The mappings of code from files that /proc/self/`file` lists, "maps" or "smaps". Only the second tells which pages
/// were written over; it walks every page of every mapping for that, the heaps' too, and counts each page's sharers.
std::vector<CodeMapping> CodeMappedFromFiles(const char* file) {
    std::vector<CodeMapping> mappings;
    std::ifstream maps(std::string("/proc/self/") + file);
    bool isCode = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char permissions[5] = {};
        int pathAt = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %*s %n", &start, &end, permissions,
                        &pathAt) == 3 &&
            pathAt > 0) {
            const std::string_view path = std::string_view(line).substr(static_cast<std::size_t>(pathAt));
            isCode = std::string_view(permissions) == "r-xp" && path.starts_with('/') && !path.starts_with("/memfd:") &&
                     !path.ends_with(" (deleted)");
            if (isCode)
                mappings.push_back({start, end});
        } else if (isCode && line.starts_with("Anonymous:")) {
            mappings.back().IsWrittenOver = std::strtoull(line.c_str() + std::strlen("Anonymous:"), nullptr, 10) != 0;
        }
    }
    return mappings;
}

/// Whether a page of the addresses `[start, end)` is the process's own rather than its file's, held or swapped out: a
/// page written over. Their entries in /proc/self/pagemap tell it, eight bytes a page of code alone, where smaps took a
/// worker 7 to 17 ms in the middle of a loading. None when the entries cannot be read.
std::optional<bool> IsAnyPageWrittenOver(int pagemap, std::uintptr_t start, std::uintptr_t end) {
    constexpr std::uint64_t Held = 1ULL << 63;
    constexpr std::uint64_t SwappedOut = 1ULL << 62;
    constexpr std::uint64_t FromFileOrShared = 1ULL << 61;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    std::array<std::uint64_t, 512> entries{};
    for (std::uintptr_t at = start / page; at < end / page;) {
        const std::size_t count = std::min<std::uintptr_t>(entries.size(), end / page - at);
        const ssize_t read = ::pread(pagemap, entries.data(), count * sizeof(std::uint64_t),
                                     static_cast<off_t>(at * sizeof(std::uint64_t)));
        if (read <= 0 || read % sizeof(std::uint64_t) != 0)
            return std::nullopt;
        const auto taken = static_cast<std::size_t>(read) / sizeof(std::uint64_t);
        for (const std::uint64_t entry : std::span(entries).first(taken)) {
            if ((entry & SwappedOut) != 0 || ((entry & Held) != 0 && (entry & FromFileOrShared) == 0))
                return true;
        }
        at += taken;
    }
    return false;
}

/// The mappings of code from files, each told whether a page of it was written over; by smaps where pagemap cannot be
/// read.
std::vector<CodeMapping> CodeThatMayGo() {
    std::vector<CodeMapping> code = CodeMappedFromFiles("maps");
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0)
        return CodeMappedFromFiles("smaps");
    const ScopeExit closed([pagemap] { ::close(pagemap); });
    for (CodeMapping& mapping : code) {
        const std::optional<bool> isWrittenOver = IsAnyPageWrittenOver(pagemap, mapping.Start, mapping.End);
        if (!isWrittenOver)
            return CodeMappedFromFiles("smaps");
        mapping.IsWrittenOver = *isWrittenOver;
    }
    return code;
}

/// How many bytes of code addresses one turn of the main thread lets go of. The kernel takes about a millisecond for
/// every few megabytes held, and a reply or a request's body that waits for the main thread meanwhile waits with it.
constexpr std::uintptr_t DroppedPerTurn = 4 << 20;

/// How many libraries have been unloaded so far, as the dynamic loader counts them.
unsigned long long LibrariesUnloaded() {
    unsigned long long unloaded = 0;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* count) {
            *static_cast<unsigned long long*>(count) = info->dlpi_subs;
            return 1;
        },
        &unloaded);
    return unloaded;
}

struct IdleCode {
    std::vector<CodeMapping> Mappings;
    /// `LibrariesUnloaded` before the mappings were read.
    unsigned long long Unloaded = 0;
};

} // namespace

Platform::Platform(Display display) {
    // Every variable that the game sets is set here, before any thread starts: the C library's environment is not safe
    // to change while another thread reads it, and the stage's worker reads it through fontconfig.
    //
    // Qt's own cache of compiled layouts does not notice when a type that a layout uses has changed, and
    // QML_DISABLE_DISK_CACHE would turn off the engine's hook for the layouts compiled at build time as well; so that
    // cache is given a folder that cannot be.
    qputenv("QML_DISK_CACHE_PATH", "/dev/null/qmlcache");
    // By default every thread that allocates may get a heap of its own, up to eight per core, and what a worker frees
    // stays in its heap for it alone. A heap for each worker and the database's threads is enough: with fewer, the
    // workers that parse and build a large account's cards at once spend most of their time waiting for a heap's lock.
    // Blocks of 128 KB or more (pictures, replies, a database being unpacked) are mapped on their own and go back to
    // the system when freed. By default the limit rises with every such block freed, up to 32 MB, and later ones of
    // that size are cut from the heap, where they leave holes that the heap keeps. Both settings are the C library's,
    // and jemalloc has its own above.
    if (!IsJemalloc()) {
        mallopt(M_ARENA_MAX, 8);
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
    }
    if (display == Display::None) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    } else {
        ChooseRenderer();
    }
    static char name[] = "vexo";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    _application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    // Qt's raster painter cuts the pixels of each glyph and shape that it blends into pieces for the threads of Qt's
    // shared pool, and waits for them. A popup's text painted while its panel fades and grows is thousands of small
    // pieces a frame, and waking a sleeping thread for each cost the render thread more than the blending, most of
    // all while the threads had slept. One thread takes them in turn, woken only when it has run dry. The game's own
    // work has pools of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Qt adopts the user's locale, under which the C library might write "0,5".
    std::setlocale(LC_NUMERIC, "C");
}

Platform::~Platform() {
    FrameLoop::Shutdown();
    Http::Shutdown();
}

void Platform::ReleaseFreedMemory(std::function<void()> trimmed) {
    // Trimming holds each heap's lock in turn, 20-40 ms of them after a large account's loading, so it waits until the
    // screens have come to rest and nothing is under way: a screen that is being built, and a loading's workers and
    // database connections, allocate all the time. Nobody waits for it, a test clock included.
    constexpr int RestingFrames = 30;
    static int asked = 0;
    static bool isPending = false;
    static std::vector<std::function<void()>> waiting;
    ++asked;
    if (trimmed)
        waiting.push_back(std::move(trimmed));
    if (std::exchange(isPending, true))
        return;
    []() -> Task<> {
        // A frame loop that shuts down first drops this without resuming it, and the next one must trim again.
        const ScopeExit done([] {
            isPending = false;
            waiting.clear();
        });
        for (int seen = -1; seen != asked || FrameLoop::HasPendingWork();) {
            seen = asked;
            co_await DelayFrames(RestingFrames);
        }
        co_await WorkerPool::Shared().RunAhead([] { ReleaseFreedPages(); });
        for (const auto& call : std::exchange(waiting, {}))
            call();
    }()
                .Forget();
}

void Platform::ReleaseFreedMemoryNow() {
    WorkerPool::Shared().RunAside([] { ReleaseFreedPages(); });
}

void Platform::ReleaseIdleCode(std::function<void()> done) {
    // Only once the pages are dropped: a frame loop that shuts down first drops this without resuming it, and by then
    // whoever waited for it may be gone.
    [](std::function<void()> done) -> Task<> {
        const IdleCode code = co_await WorkerPool::Shared().RunAhead([] {
            const unsigned long long unloaded = LibrariesUnloaded();
            return IdleCode{CodeThatMayGo(), unloaded};
        });
        for (const CodeMapping& mapping : code.Mappings) {
            if (mapping.IsWrittenOver)
                continue;
            for (std::uintptr_t at = mapping.Start; at < mapping.End; at += DroppedPerTurn) {
                co_await AfterWaitingEvents();
                // A library unloaded since may have left its addresses to memory that no file holds; only the main
                // thread unloads libraries, so none goes between this check and the drop.
                if (LibrariesUnloaded() != code.Unloaded)
                    break;
                ::madvise(reinterpret_cast<void*>(at), std::min(DroppedPerTurn, mapping.End - at), MADV_DONTNEED);
            }
        }
        if (done)
            done();
    }(std::move(done))
                                          .Forget();
}

bool Platform::AreEventsWaiting() {
    return !QThreadData::get2(QCoreApplication::instance()->thread())->canWaitLocked();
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
