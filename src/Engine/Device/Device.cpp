#include "Engine/Device/Device.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Paths.h"
#include "Engine/Device/Preferences.h"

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

namespace VEXO::inline Engine {
namespace {

Device::Simulation* simulation = nullptr;

QSettings OpenPreferences() {
    return QSettings(QString::fromStdString(Paths::PersistentData() + "/preferences.ini"), QSettings::IniFormat);
}

} // namespace

bool Preferences::HasKey(const std::string& key) {
    return OpenPreferences().contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    bool isNumber = false;
    const int value = OpenPreferences().value(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return OpenPreferences().value(key, QString::fromStdString(fallback)).toString().toStdString();
}

void Preferences::SetInt(const std::string& key, int value) {
    OpenPreferences().setValue(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    OpenPreferences().setValue(key, QString::fromStdString(value));
}

void Preferences::DeleteKey(const std::string& key) {
    OpenPreferences().remove(key);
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

static void OpenAddress(const std::string& url, const QStringList& schemes) {
    const QUrl address(QString::fromStdString(url));
    if (!schemes.contains(address.scheme()))
        Console::Write(LogType::Warning, "[Device] Refused to open an address that is no web page");
    else if (simulation)
        simulation->LastOpenedUrl = url;
    else
        QDesktopServices::openUrl(address);
}

bool Device::IsSimulated() {
    return simulation != nullptr;
}

void Device::OpenUrl(const std::string& url) {
    OpenAddress(url, {"http", "https"});
}

void Device::OpenStorePage(const std::string& url) {
    OpenAddress(url, {"http", "https", "market", "onestore", "itms-apps"});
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
