#pragma once

#include "Core/ServiceLocator.h"

#include <map>
#include <string>
#include <vector>

namespace VEXO::Core::UI {

/// One screen or popup: its slices, each named after its layout, from the bottom up.
struct ScreenConfig {
    std::string Name;
    std::vector<std::string> SliceAssets;
    /// A popup is laid over the screen below it.
    bool IsPopup = false;
};

/// Every screen by name. It starts with those that have declared themselves; see `VEXO_SCREEN`.
class ScreensRegistry final : public IService {
public:
    ScreensRegistry();

    /// For static initialisers.
    static bool Declare(ScreenConfig screen);

    /// Throws `KeyNotFoundError`.
    const ScreenConfig& GetScreen(const std::string& screenName) const;
    /// Throws `ArgumentError` when the name is taken.
    void AddScreen(ScreenConfig screen);
    /// False when no screen has the name.
    bool RemoveScreen(const std::string& screenName) { return _screens.erase(screenName) > 0; }
    const std::map<std::string, ScreenConfig>& Screens() const { return _screens; }

private:
    std::map<std::string, ScreenConfig> _screens;
};

/// What is on display, or remembered in the history: a screen with the popups that lie over it.
struct Screen {
    explicit Screen(const ScreenConfig& config) : SliceAssets(config.SliceAssets), TopScreenConfig(config) {}

    bool IsSliceUsed(const std::string& sliceName) const;
    /// `other` laid over this one. A slice that both have moves to the top. A slice is the name of its layout, which is
    /// built once and cached under it, so a name alone tells whether two screens share a slice.
    Screen Add(const Screen& other) const;

    std::vector<std::string> SliceAssets;
    ScreenConfig TopScreenConfig;
};

} // namespace VEXO::Core::UI
