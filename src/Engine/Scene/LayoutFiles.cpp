#include "Engine/Scene/LayoutFiles.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/ReadAhead.h"
#include "Engine/Tasks/WorkerPool.h"

#include <QtQml/qqmlprivate.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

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

/// A compiled layout, mapped for the rest of the process; null where there is none or its source is newer.
struct CompiledUnit {
    QQmlPrivate::CachedQmlUnit Unit{};
    std::size_t Size = 0;
};

std::mutex compiledMutex;
std::map<std::string, CompiledUnit> compiledUnits;

/// Maps a layout's compiled form. The file is closed at once: with a file kept open for each layout, the table of open
/// files grew past its size while screens opened, and the kernel, to grow it, waits until every core has passed a
/// quiescent point, up to 50 ms on a busy machine, on the loader's thread that the opening screen waits for.
CompiledUnit MapCompiled(const QUrl& url) {
    CompiledUnit compiled;
    const std::string path = CurrentCompilation(CompiledFolder(), url.toLocalFile().toStdString());
    if (path.empty())
        return compiled;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return compiled;
    struct stat info{};
    void* bytes = MAP_FAILED;
    if (::fstat(file, &info) == 0 && info.st_size > 0)
        bytes = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, file, 0);
    ::close(file);
    if (bytes != MAP_FAILED) {
        compiled.Unit.qmlData = static_cast<const QV4::CompiledData::Unit*>(bytes);
        compiled.Size = static_cast<std::size_t>(info.st_size);
    }
    return compiled;
}

/// Qt's loader asks for the compiled form of each layout, from its own thread, before it reads the source.
const QQmlPrivate::CachedQmlUnit* CompiledLayout(const QUrl& url) {
    if (!url.isLocalFile())
        return nullptr;
    const std::string name = fs::path(url.toLocalFile().toStdString()).stem();
    if (const auto layout = LayoutFiles().find(name); layout == LayoutFiles().end() || layout->second != url)
        return nullptr;

    const std::lock_guard lock(compiledMutex);
    auto unit = compiledUnits.find(name);
    if (unit == compiledUnits.end())
        unit = compiledUnits.emplace(name, MapCompiled(url)).first;
    return unit->second.Unit.qmlData ? &unit->second.Unit : nullptr;
}

/// Maps every compiled layout as the loader would, outside the loader's lock, and keeps its pages in memory: under a
/// busy disk and a page cache in demand, the kernel took back the pages that were only read ahead, and a first
/// opening then waited on the loader's thread for two or three reads of 40-80 ms. All are asked of the disk at once
/// before any is locked, which would read them one at a time. Where the process may lock no more, they are only read
/// ahead.
void KeepCompiledLayouts() {
    std::vector<CompiledUnit> kept;
    for (const auto& [name, url] : LayoutFiles()) {
        std::optional<CompiledUnit> unit;
        {
            const std::lock_guard lock(compiledMutex);
            if (const auto mapped = compiledUnits.find(name); mapped != compiledUnits.end())
                unit = mapped->second;
        }
        if (!unit) {
            CompiledUnit mapped = MapCompiled(url);
            const std::lock_guard lock(compiledMutex);
            const auto [entry, isNew] = compiledUnits.try_emplace(name, mapped);
            if (!isNew && mapped.Unit.qmlData)
                ::munmap(const_cast<QV4::CompiledData::Unit*>(mapped.Unit.qmlData), mapped.Size);
            unit = entry->second;
        }
        if (unit->Unit.qmlData) {
            ::madvise(const_cast<QV4::CompiledData::Unit*>(unit->Unit.qmlData), unit->Size, MADV_WILLNEED);
            kept.push_back(*unit);
        }
    }
    for (const CompiledUnit& unit : kept)
        ::mlock(unit.Unit.qmlData, unit.Size);
}

} // namespace

std::string CurrentCompilation(const std::string& folder, const std::string& source) {
    const std::string path = folder + "/" + fs::path(source).stem().string() + ".qmlc";
    struct stat compiled{}, written{};
    if (::stat(path.c_str(), &compiled) != 0 || ::stat(source.c_str(), &written) != 0)
        return {};
    const bool isNewer = std::pair(compiled.st_mtim.tv_sec, compiled.st_mtim.tv_nsec) >
                         std::pair(written.st_mtim.tv_sec, written.st_mtim.tv_nsec);
    return isNewer ? path : std::string();
}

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
    LayoutFiles();
    []() -> Task<> {
        co_await RunOnWorker([] {
            if (const int program = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC); program >= 0) {
                ::posix_fadvise(program, 0, 0, POSIX_FADV_WILLNEED);
                ::close(program);
            }
            KeepCompiledLayouts();
            // The art, settings and texts that a screen reads as it first opens, about 1.2 MB: a first opening waited
            // 80-400 ms on the main thread for a settings file, a picture or a table of texts on a busy disk.
            Files::KeepInMemory({Paths::Content() + "/art", Paths::Content() + "/config", Paths::Content() + "/strings",
                                 Paths::Generated() + "/strings"});
        });
    }()
                .Forget();
}

void UseCompiledLayouts() {
    QQmlPrivate::RegisterQmlUnitCacheHook hook{0, &CompiledLayout};
    QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
}

} // namespace VEXO::inline Engine
