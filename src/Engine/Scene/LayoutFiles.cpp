#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/ReadAhead.h"
#include "Engine/Tasks/WorkerPool.h"

#include <QtQml/qqmlprivate.h>

#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VEXO::inline Engine {
namespace {

namespace fs = std::filesystem;

std::string CompiledFolder() {
    return Paths::Generated() + "/layouts";
}

/// Whether the first file was written after the second; false when either is missing.
bool IsNewer(const std::string& path, const std::string& than) {
    struct stat file{}, other{};
    if (::stat(path.c_str(), &file) != 0 || ::stat(than.c_str(), &other) != 0)
        return false;
    return std::pair(file.st_mtim.tv_sec, file.st_mtim.tv_nsec) >
           std::pair(other.st_mtim.tv_sec, other.st_mtim.tv_nsec);
}

/// Maps a compiled layout for the rest of the process, or returns null. The file is closed at once: with a file kept
/// open for each layout, the table of open files grew past its size while screens opened, and the kernel, to grow it,
/// waits until every core has passed a quiescent point, up to 50 ms on a busy machine, on the loader's thread that the
/// opening screen waits for.
const QV4::CompiledData::Unit* MapCompiled(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    struct stat info{};
    void* bytes = MAP_FAILED;
    if (::fstat(file, &info) == 0 && info.st_size > 0)
        bytes = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, file, 0);
    ::close(file);
    return bytes == MAP_FAILED ? nullptr : static_cast<const QV4::CompiledData::Unit*>(bytes);
}

/// Qt's loader asks for the compiled form of each layout, from its own thread, before it reads the source.
const QQmlPrivate::CachedQmlUnit* CompiledLayout(const QUrl& url) {
    static std::mutex mutex;
    static std::map<std::string, QQmlPrivate::CachedQmlUnit> units;

    if (!url.isLocalFile())
        return nullptr;
    const std::string source = url.toLocalFile().toStdString();
    const std::string name = fs::path(source).stem();
    if (const auto layout = LayoutFiles().find(name); layout == LayoutFiles().end() || layout->second != url)
        return nullptr;

    const std::lock_guard lock(mutex);
    const auto [unit, isNew] = units.try_emplace(name);
    if (isNew) {
        const std::string path = CompiledFolder() + "/" + name + ".qmlc";
        if (IsNewer(path, source))
            unit->second.qmlData = MapCompiled(path);
    }
    return unit->second.qmlData ? &unit->second : nullptr;
}

} // namespace

const std::map<std::string, QUrl>& LayoutFiles() {
    static const auto files = [] {
        // Walking the folders would take longer than the rest of the start up to the first layout.
        std::map<std::string, QUrl> found;
        for (const std::string& path :
             Files::FindKept({Paths::Root() + "/src", Paths::Content()}, ".qml", CompiledFolder() + "/found")) {
            const std::string name = fs::path(path).stem();
            if (!found.emplace(name, QUrl::fromLocalFile(QString::fromStdString(path))).second)
                throw ArgumentError("Two layouts are named " + name);
        }
        return found;
    }();
    return files;
}

void ReadLayoutsAhead() {
    static bool isStarted = false;
    if (std::exchange(isStarted, true))
        return;
    std::vector<std::string> paths{"/proc/self/exe"};
    for (const auto& [name, url] : LayoutFiles())
        paths.push_back(CompiledFolder() + "/" + name + ".qmlc");
    [](std::vector<std::string> files) -> Task<> {
        co_await RunOnWorker([files] {
            for (const std::string& path : files) {
                const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                if (file < 0)
                    continue;
                ::posix_fadvise(file, 0, 0, POSIX_FADV_WILLNEED);
                ::close(file);
            }
        });
    }(std::move(paths))
                                              .Forget();
}

void UseCompiledLayouts() {
    QQmlPrivate::RegisterQmlUnitCacheHook hook{0, &CompiledLayout};
    QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
}

} // namespace VEXO::inline Engine
