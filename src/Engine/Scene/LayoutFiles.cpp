#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Scene/Qt/Internals.h"

#include <QFile>
#include <QtQml/qqmlprivate.h>

#include <filesystem>
#include <mutex>

#include <sys/stat.h>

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

/// Qt's loader asks for the compiled form of each layout, from its own thread, before it reads the source.
const QQmlPrivate::CachedQmlUnit* CompiledLayout(const QUrl& url) {
    struct Compiled {
        QFile File;
        QQmlPrivate::CachedQmlUnit Unit{};
    };
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Compiled>> units;

    if (!url.isLocalFile())
        return nullptr;
    const std::string source = url.toLocalFile().toStdString();
    const std::string name = fs::path(source).stem();
    if (const auto layout = LayoutFiles().find(name); layout == LayoutFiles().end() || layout->second != url)
        return nullptr;

    const std::lock_guard lock(mutex);
    std::unique_ptr<Compiled>& unit = units[name];
    if (!unit) {
        unit = std::make_unique<Compiled>();
        const std::string path = CompiledFolder() + "/" + name + ".qmlc";
        unit->File.setFileName(QString::fromStdString(path));
        if (IsNewer(path, source) && unit->File.open(QIODevice::ReadOnly)) {
            if (const uchar* bytes = unit->File.map(0, unit->File.size()))
                unit->Unit.qmlData = reinterpret_cast<const QV4::CompiledData::Unit*>(bytes);
        }
    }
    return unit->Unit.qmlData ? &unit->Unit : nullptr;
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

void UseCompiledLayouts() {
    QQmlPrivate::RegisterQmlUnitCacheHook hook{0, &CompiledLayout};
    QQmlPrivate::qmlregister(QQmlPrivate::QmlUnitCacheHookRegistration, &hook);
}

} // namespace VEXO::inline Engine
