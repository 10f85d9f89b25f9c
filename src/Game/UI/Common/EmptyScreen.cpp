#include "Game/UI/Common/EmptyScreen.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/Navigation/ScreenNames.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

constexpr const char* LayoutName = "EmptyScreen";
/// These keep the hub around them, which is the only way to leave them.
constexpr std::string_view HubTabs[] = {ScreenNames::ShopScreen, ScreenNames::TransferMarketScreen,
                                        ScreenNames::ItemScreen};

/// "TransferMarketScreen" gives "Transfer Market".
std::string TitleOf(const std::string& screenName) {
    const std::string subject = Regex("Screen|(Half)?Pop[uU]p").Replace(screenName, "");
    return Regex("(?<=[a-z])(?=[A-Z])").Replace(subject, " ");
}

} // namespace

VEXO_COMPONENT(EmptyScreen)

void EmptyScreen::StandInForUnbuiltScreens(Core::UI::ScreensRegistry& registry) {
    const std::string list = Files::Read(Paths::Content() + "/config/UnbuiltScreens.txt").value_or("");
    const Regex popupName("Pop[uU]p|Page$");
    for (const std::string& name : Strings::Split(list, "\n")) {
        if (name.empty() || registry.Screens().contains(name))
            continue;
        if (std::ranges::count(HubTabs, name) > 0)
            registry.AddScreen({name, {"EmptyTab", "UserInfoBar", "BottomMenuScreen"}, false});
        else
            registry.AddScreen({name, {LayoutName}, popupName.IsMatch(name)});
    }
}

void EmptyScreen::OnShow() {
    const std::string top = Screens().GetTopScreenName();
    if (Screens().CurrentSlices().back() == LayoutName)
        _title->SetText(TitleOf(top));
}

} // namespace VEXO::Game::UI
