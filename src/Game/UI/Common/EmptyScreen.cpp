/*
 * Fills the gaps in the screen registry with placeholders, so that a listed name without a view
 * can still be opened. The names are read from a text file, and those already registered are left
 * alone, so the real views have to be registered first. One layout serves many names, so each time
 * it shows it asks which screen is on top and works out the title from that name.
 */
#include "Game/UI/Common/EmptyScreen.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

constexpr const char* LayoutName = "EmptyScreen";
/// These keep the hub around them, which is the only way to leave them.
constexpr std::string_view HubTabs[] = {ScreenNames::ShopScreen, ScreenNames::TransferMarketScreen,
                                        ScreenNames::ItemScreen};

/// Screens that the hub's tiles lead to are called what the tile says, not what their names say to a developer.
constexpr std::pair<std::string_view, const char*> TileTitles[] = {
    {ScreenNames::UserInfoScreen, "M_HUB_PROFILE"},
    {ScreenNames::PlayerManagementScreen, "M_HUB_PLAYERS"},
    {ScreenNames::PlayerRoleScreen, "M_HUB_ROLES"},
    {ScreenNames::TrainingCoachScreen, "M_HUB_COACHES"},
    {ScreenNames::CraftingPreparationScreen, "M_HUB_CRAFT"},
    {ScreenNames::AgentSystemQuestListScreen, "M_HUB_AGENT"},
    {ScreenNames::TradeScoutScreen, "M_HUB_TRADE"},
    {"VipBoostPage", "M_HUB_VIP_BOOST"},
    {ScreenNames::CurrencyChargePopup, "M_HUB_CURRENCY_CHARGE"},
};

/// "TransferMarketScreen" gives "Transfer Market".
std::string TitleOf(const std::string& screenName) {
    if (const auto tile = std::ranges::find(TileTitles, screenName, &std::pair<std::string_view, const char*>::first);
        tile != std::end(TileTitles))
        return LocalizeKey(tile->second);
    // The optional group takes "Half" away too: "RewardHalfPopup" gives "Reward". The `$` binds to
    // "Page" alone, so "PageListScreen" keeps its first word.
    const std::string subject = Regex("Screen|(Half)?Pop[uU]p|Page$").Replace(screenName, "");
    // Matches the empty spot between a small letter and a capital, so no letter is lost. Capitals
    // in a row stay together.
    return Regex("(?<=[a-z])(?=[A-Z])").Replace(subject, " ");
}

} // namespace

VEXO_COMPONENT(EmptyScreen)

void EmptyScreen::StandInForUnbuiltScreens(Core::UI::ScreensRegistry& registry) {
    // A file that cannot be read counts as an empty list, and no placeholder is added.
    const std::string list = Files::Read(Paths::Content() + "/config/UnbuiltScreens.txt").value_or("");
    const Regex popupName("Pop[uU]p|Page$");
    for (const std::string& name : Strings::Split(list, "\n")) {
        // A newline at the end of the file yields an empty name, which must not be registered.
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
    // Tabs are built from other slices, so the title is set only when this layout is the last
    // slice.
    if (Screens().CurrentSlices().back() == LayoutName)
        _title->SetText(TitleOf(top));
}

} // namespace VEXO::Game::UI
