#pragma once

#include "Engine/Base/Event.h"

#include <optional>
#include <string>

/// The machine that the game runs on, and the application's standing on it. Main thread only.
namespace VEXO::inline Engine::Device {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Stays the same from run to run, and tells nothing about the machine or its user.
std::string UniqueIdentifier();
int SystemMemoryMegabytes();
Reachability InternetReachability();

/// The height of the screen, and of the part of it that an on-screen keyboard covers, in the screen's pixels. A
/// desktop shows no such keyboard, so there it is 0. Both throw when there is no screen to ask.
float ScreenHeightPixels();
float TouchScreenKeyboardHeightPixels();
/// Never true with a hardware keyboard alone.
bool IsTouchScreenKeyboardVisible();

enum class UrlOpening { Opened, Refused, NoBrowser };
/// Opens an http or https address in the user's browser. Any other address is refused with a warning; `NoBrowser` says
/// that the machine has nothing to open a page with.
UrlOpening OpenUrl(const std::string& url);
/// The same, but the address may also be one for an application store.
void OpenStorePage(const std::string& url);
/// Ends the application once the current frame is over.
void Quit();

/// True while a `Simulation` stands in for the machine.
bool IsSimulated();

/// Raised with true when the application goes to the background and with false when it is back.
Event<bool>& PauseChanged();
Event<bool>& FocusChanged();

/// Stands in for the real machine while it lives, so that a test decides what the device reports
/// and sees what the game asked of it.
struct Simulation {
    Simulation();
    Simulation(const Simulation&) = delete;
    ~Simulation();

    Reachability Network = Reachability::ViaLocalAreaNetwork;
    int MemoryMegabytes = 8192;
    float ScreenHeight = 1920;
    /// None when the keyboard cannot be measured.
    std::optional<float> KeyboardHeight = 0.0f;

    std::string LastOpenedUrl;
    /// False for a machine without a browser, which opens no address.
    bool HasBrowser = true;
    bool QuitRequested = false;
};

} // namespace VEXO::inline Engine::Device
