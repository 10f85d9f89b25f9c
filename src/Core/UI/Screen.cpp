/*
 * Gathers the screens declared during static initialisation, copies them into a registry as it is
 * constructed, and stacks one screen's slices on another's. A declaration made after that
 * construction does not reach the registry.
 */
#include "Core/UI/Screen.h"

#include <algorithm>

namespace VEXO::Core::UI {
namespace {

std::vector<ScreenConfig>& DeclaredScreens() {
    // Built on first use, since static initialisers in other files may declare screens before this
    // file's own have run.
    static std::vector<ScreenConfig> screens;
    return screens;
}

} // namespace

ScreensRegistry::ScreensRegistry() {
    for (const ScreenConfig& screen : DeclaredScreens())
        AddScreen(screen);
}

bool ScreensRegistry::Declare(ScreenConfig screen) {
    DeclaredScreens().push_back(std::move(screen));
    return true;
}

const ScreenConfig& ScreensRegistry::GetScreen(const std::string& screenName) const {
    const auto found = _screens.find(screenName);
    if (found == _screens.end())
        throw KeyNotFoundError("There is no screen named " + screenName);
    return found->second;
}

void ScreensRegistry::AddScreen(ScreenConfig screen) {
    if (!_screens.emplace(screen.Name, screen).second)
        throw ArgumentError("Two screens are named " + screen.Name);
}

bool Screen::IsSliceUsed(const std::string& sliceName) const {
    return std::ranges::find(SliceAssets, sliceName) != SliceAssets.end();
}

Screen Screen::Add(const Screen& other) const {
    // Starting from `other` keeps its top configuration. Slices A, B, C under B, D give A, C, B,
    // D.
    Screen composed = other;
    composed.SliceAssets = SliceAssets;
    std::erase_if(composed.SliceAssets, [&](const std::string& slice) { return other.IsSliceUsed(slice); });
    composed.SliceAssets.insert(composed.SliceAssets.end(), other.SliceAssets.begin(), other.SliceAssets.end());
    return composed;
}

} // namespace VEXO::Core::UI
