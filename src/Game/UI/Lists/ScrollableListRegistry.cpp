/*
 * Pairs the JSON keys of the picker settings with their members, and loads the registry from its
 * config file.
 */
#include "Game/UI/Lists/ScrollableListRegistry.h"

#include "Engine/Json/Record.h"
#include "Game/ConfigFile.h"

namespace VEXO::Game::UI {

// The strings are the file's format: a member can be renamed freely while its string stays.
VEXO_RECORD(ScrollableListConfiguration, Key("Names", &ScrollableListConfiguration::Names),
            Key("TitleBarHeight", &ScrollableListConfiguration::TitleBarHeight),
            Key("ViewportPaddingTop", &ScrollableListConfiguration::ViewportPaddingTop),
            Key("ViewportPaddingBottom", &ScrollableListConfiguration::ViewportPaddingBottom),
            Key("PaddingRight", &ScrollableListConfiguration::PaddingRight),
            Key("IgnoreBackgroundClick", &ScrollableListConfiguration::IgnoreBackgroundClick))
VEXO_RECORD(ScrollableListRegistry,
            Key("ScrollableListConfigurations", &ScrollableListRegistry::ScrollableListConfigurations))

ScrollableListRegistry ScrollableListRegistry::Load() {
    // Reads the file anew on each call; the caller keeps the result.
    return FromJson<ScrollableListRegistry>(ReadConfigFile("ScrollableLists"));
}

} // namespace VEXO::Game::UI
