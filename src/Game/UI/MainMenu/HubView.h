#pragma once

#include "Core/UI/Slice.h"
#include "Game/Cdn/CdnManager.h"

namespace VEXO::Server {
struct Team;
}

namespace VEXO::Game {
enum class GameMode : std::int32_t;
} // namespace VEXO::Game

namespace VEXO::Game::UI {

class CdnImage;

/// What the views of the hub share.
namespace HubView {

/// Listens to the button, except while the screen is changing or a popup is open.
void OnGuardedClick(const Button& button, std::function<void()> listener);
/// Hides an entry point while the server's switch blocks its feature.
void HideIfBlocked(const Node& entryPoint, const char* blockingFeatureId);
void RequestGameMode(GameMode mode);
/// Starts building the top bar and the bottom menu that either mode's main screen opens under, and then the main
/// screen of the mode chosen last, the likelier choice, for the change `changesAhead` from now; the other mode's
/// opening drops that one.
void BuildMainScreenAhead(int changesAhead = 1);

/// Shows the logo of one of the user's teams. The one on display is not loaded again.
void ShowTeamLogo(CdnImage& image, const Ref<Server::Team>& team, TeamCrestSize size, TeamCrestBrightness brightness);

/// The variants of the crests that a mode's main screen opens with: its team's, large on the team card and small on
/// the top bar, and the web club's logo.
inline constexpr std::pair HeroCrest{TeamCrestSize::Large, TeamCrestBrightness::Dark};
inline constexpr std::pair BarCrest{TeamCrestSize::Small, TeamCrestBrightness::Light};
inline constexpr std::pair WebClubLogo{TeamCrestSize::Medium, TeamCrestBrightness::Dark};
CdnSpriteTask GetWebClubLogo(const std::string& logo);

/// Fetches the crests that the main screen of the mode chosen last will open with, so that its opening only decodes
/// them: they are asked for only once its views are made, after its first frame.
void FetchCrestsAhead();
/// Drops the crests fetched ahead that no view has taken, as the other mode was chosen or the main screen is in.
void ForgetCrestsFetchedAhead();

} // namespace HubView

} // namespace VEXO::Game::UI

/// As `VEXO_SCREEN`, for a tab of the hub: its layout, a `HubFrame`, lies under the top bar and the bottom menu.
#define VEXO_HUB_SCREEN(Class)                                                                                         \
    VEXO_COMPONENT(Class)                                                                                              \
    VEXO_SCREEN_OF(Class, false, #Class, "UserInfoBar", "BottomMenuScreen")
