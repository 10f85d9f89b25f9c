#include "Core/Logger/Loggers.h"
#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

/// One row of the imitation and the sample card that it shows.
class PlayerManagementTutorialData final : public Component {
public:
    std::int64_t PlayerSpid() const { return *_playerSpid; }
    Handle<PlayerManagementScrollItem> Row() const { return *_row; }

private:
    Bound<int> _playerSpid{this, "playerSpid"};
    Bound<PlayerManagementScrollItem> _row{this, "row"};
};
VEXO_COMPONENT(PlayerManagementTutorialData)

/// The player list as a guide shows it: rows of the sample cards that the tutorial fetched at boot, rated as if they
/// stood in the user's squad, and a tip about one of them. A card that was not fetched is left out. It reads everything
/// once, and changes nothing of the user's: the cards are not his, and the rows take no taps.
class TutorialPlayerManagementMock final : public Core::UI::ComponentEx {
    void Start() override { Fill().Forget(); }

    Task<> Fill() {
        const auto& current = GetState<CurrentTeamDerivativeState>();
        if (current.Team && current.Squad)
            _currentSquad = current.Squad;
        const Ref<TeamExpanded> team = current.Team;
        const PlayerInfoOverrides overrides{
            .TeamColorBoostData = GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData};
        const auto prefetched = GetState<TutorialState>().PlayerManagementPreFetchedDataMap;

        for (int index = 0; index < std::ssize(*_data); ++index) {
            const Handle<PlayerManagementTutorialData> entry = _data->at(index);
            const std::int64_t spid = entry->PlayerSpid();
            const auto* found = prefetched->TryGet(spid);
            if (!found) {
                Core::Loggers::DefaultLogger.LogError(fmt::format("No prefetched data for spid {0}", spid));
                entry->GetNode().SetActive(false);
                continue;
            }
            const TutorialPlayerManagementPreFetchedData data = *found;
            const std::int64_t playerId = PlayersHandler::SpidToPlayerId(spid);
            const auto name = co_await _localization->GetPlayerShortName(static_cast<int>(playerId));
            const auto& statics = GetStore<StaticDataState::Store>();
            const auto card = PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(
                data.ServerPlayer, data.DatabasePlayer, name, data.CLubHistory, statics.GetTraits(),
                statics.PlayerCraftTraitMaxSlotCount(), playerId);
            const PlayerPosition position = _currentSquad
                                                ? PlayerPositionHandler::GetPlayerPosition(*card, *_currentSquad)
                                                : card->PreferredPosition1();
            entry->Row()->SetData(
                index,
                {.Player = card,
                 .Position = position,
                 .Ovr = _calculator->GetDisplayOvrForPlayer(*card, overrides, _currentSquad)},
                _currentSquad, [](int) {}, overrides, true);
        }

        // The crest the team wears, as the hub and the real list show it, not that of the club it was founded on.
        if (*_clubIcon && team)
            HubView::ShowTeamLogo(**_clubIcon, team->ServerTeam, TeamCrestSize::Large, TeamCrestBrightness::Light);
        if (*_warningTipText) {
            const auto name = co_await _localization->GetPlayerShortName(
                static_cast<int>(PlayersHandler::SpidToPlayerId(*_warningTipPlayerSpid)));
            _warningTipText->SetText(Localize(*_warningStringKey, {name.value_or(std::string())}));
        }
    }

    Bound<CdnImage> _clubIcon{this, "clubIcon", IfPresent};
    Bound<std::vector<Handle<PlayerManagementTutorialData>>> _data{this, "rows"};
    Bound<Text> _warningTipText{this, "warningTipText", IfPresent};
    Bound<int> _warningTipPlayerSpid{this, "warningTipPlayerSpid", 0};
    Bound<std::string> _warningStringKey{this, "warningStringKey", ""};

    Core::Inject<Localization> _localization;
    Core::Inject<PlayerOvrCalculator> _calculator;

    Ref<TeamSquadData> _currentSquad;
};
VEXO_COMPONENT(TutorialPlayerManagementMock)

} // namespace
} // namespace VEXO::Game::UI
