#include "Engine/Device/Device.h"
#include "Engine/Device/EngineInfo.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Paths.h"
#include "Engine/Device/Preferences.h"
#include "Engine/Tasks/WorkerPool.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QNetworkInterface>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <QUuid>

#include <unistd.h>

#include <map>
#include <mutex>
#include <optional>

namespace VEXO::inline Engine {
namespace {

Device::Simulation* simulation = nullptr;

QString PreferencesPath() {
    return QString::fromStdString(Paths::PersistentData() + "/preferences.ini");
}

/// Changes to one file by key, the last of each; a missing value is a removal.
using Changes = std::map<std::string, std::optional<QVariant>>;

/// Writes the changes to the file, which is read and synced once for all of them.
void Save(const QString& path, const Changes& changes) {
    QSettings file(path, QSettings::IniFormat);
    for (const auto& [key, value] : changes) {
        const QString name = QString::fromStdString(key);
        value ? file.setValue(name, *value) : file.remove(name);
    }
}

/// The file's values, read once and kept up to date by every change, which then goes to the file on a thread of its
/// own. Nothing waits for that writing, which syncs the disk twice and on a busy disk takes most of a second, so a
/// test clock goes on meanwhile, as a player's screens do; `Flush` waits for it. Changes made before their writing has
/// begun are written with it: the sign-in makes several in a row, and each would read, write and sync the whole file
/// again. Off the main thread the file is read and written at once.
class PreferenceStore {
public:
    static PreferenceStore& Shared() {
        static PreferenceStore store;
        return store;
    }

    /// Invalid when the key holds nothing.
    QVariant Read(const std::string& key) {
        const QString path = PreferencesPath();
        if (!FrameLoop::IsMainThread())
            return QSettings(path, QSettings::IniFormat).value(QString::fromStdString(key));
        const auto& values = ValuesIn(path);
        const auto found = values.find(key);
        return found == values.end() ? QVariant() : found->second;
    }

    void Write(const std::string& key, std::optional<QVariant> value) {
        const QString path = PreferencesPath();
        if (!FrameLoop::IsMainThread()) {
            Save(path, {{key, std::move(value)}});
            return;
        }
        auto& values = ValuesIn(path);
        value ? void(values[key] = *value) : void(values.erase(key));
        {
            const std::scoped_lock guard(_unwrittenLock);
            const bool isWaiting = !_unwritten.empty();
            _unwritten.insert_or_assign(key, std::move(value));
            if (isWaiting)
                return;
        }
        _writer.RunAside([this, path] { Save(path, TakeUnwritten()); });
    }

    void Flush() { _writer.WaitUntilIdle(); }

private:
    std::map<std::string, QVariant>& ValuesIn(const QString& path) {
        if (!_values || _path != path) {
            // The last file's changes first, so that none of them is read as missing.
            Flush();
            QSettings file(path, QSettings::IniFormat);
            _values.emplace();
            for (const QString& key : file.allKeys())
                (*_values)[key.toStdString()] = file.value(key);
            _path = path;
        }
        return *_values;
    }

    Changes TakeUnwritten() {
        const std::scoped_lock guard(_unwrittenLock);
        return std::exchange(_unwritten, {});
    }

    QString _path;
    std::optional<std::map<std::string, QVariant>> _values;
    /// The changes to the file at `_path` that a writing waits to take, if any does.
    std::mutex _unwrittenLock;
    Changes _unwritten;
    WorkerPool _writer{1};
};

QVariant Read(const std::string& key) {
    return PreferenceStore::Shared().Read(key);
}

} // namespace

bool Preferences::HasKey(const std::string& key) {
    return Read(key).isValid();
}

int Preferences::GetInt(const std::string& key, int fallback) {
    bool isNumber = false;
    const int value = Read(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const QVariant value = Read(key);
    return value.isValid() ? value.toString().toStdString() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    PreferenceStore::Shared().Write(key, QVariant(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    PreferenceStore::Shared().Write(key, QVariant(QString::fromStdString(value)));
}

void Preferences::DeleteKey(const std::string& key) {
    PreferenceStore::Shared().Write(key, std::nullopt);
}

void Preferences::Flush() {
    PreferenceStore::Shared().Flush();
}

std::string Device::UniqueIdentifier() {
    const std::string key = "DeviceIdentifier";
    if (!Preferences::HasKey(key))
        Preferences::SetString(key, QUuid::createUuid().toString(QUuid::Id128).toStdString());
    return Preferences::GetString(key);
}

int Device::SystemMemoryMegabytes() {
    if (simulation)
        return simulation->MemoryMegabytes;
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

Device::Reachability Device::InternetReachability() {
    if (simulation)
        return simulation->Network;
    // The loopback interface counts, since the server may well run on this machine.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsUp))
            return Reachability::ViaLocalAreaNetwork;
    }
    return Reachability::NotReachable;
}

static const QScreen& PrimaryScreen() {
    const QScreen* screen =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        throw InvalidOperationError("there is no screen");
    return *screen;
}

float Device::ScreenHeightPixels() {
    if (simulation)
        return simulation->ScreenHeight;
    const QScreen& screen = PrimaryScreen();
    return static_cast<float>(screen.geometry().height() * screen.devicePixelRatio());
}

bool Device::IsTouchScreenKeyboardVisible() {
    const QInputMethod* input = QGuiApplication::inputMethod();
    return input && input->isVisible();
}

float Device::TouchScreenKeyboardHeightPixels() {
    if (simulation) {
        if (!simulation->KeyboardHeight)
            throw InvalidOperationError("the keyboard cannot be measured");
        return *simulation->KeyboardHeight;
    }
    const QScreen& screen = PrimaryScreen();
    const QInputMethod* input = QGuiApplication::inputMethod();
    if (!input)
        throw InvalidOperationError("there is no input method");
    return static_cast<float>(input->keyboardRectangle().height() * screen.devicePixelRatio());
}

static Device::UrlOpening OpenAddress(const std::string& url, const QStringList& schemes) {
    const QUrl address(QString::fromStdString(url));
    if (!schemes.contains(address.scheme())) {
        Console::Write(LogType::Warning, "[Device] Refused to open an address that is no web page");
        return Device::UrlOpening::Refused;
    }
    if (simulation) {
        if (!simulation->HasBrowser)
            return Device::UrlOpening::NoBrowser;
        simulation->LastOpenedUrl = url;
        return Device::UrlOpening::Opened;
    }
    return QDesktopServices::openUrl(address) ? Device::UrlOpening::Opened : Device::UrlOpening::NoBrowser;
}

bool Device::IsSimulated() {
    return simulation != nullptr;
}

Device::UrlOpening Device::OpenUrl(const std::string& url) {
    return OpenAddress(url, {"http", "https"});
}

void Device::OpenStorePage(const std::string& url) {
    OpenAddress(url, {"http", "https", "market", "onestore", "itms-apps"});
}

std::string Device::EngineVersion() {
    return std::string("Qt ") + qVersion();
}

void Device::Quit() {
    if (simulation)
        simulation->QuitRequested = true;
    else
        QCoreApplication::exit();
}

Event<bool>& Device::PauseChanged() {
    static Event<bool> event;
    return event;
}

Event<bool>& Device::FocusChanged() {
    static Event<bool> event;
    return event;
}

Device::Simulation::Simulation() {
    simulation = this;
}

Device::Simulation::~Simulation() {
    simulation = nullptr;
}

} // namespace VEXO::inline Engine
