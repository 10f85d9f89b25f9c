/*
 * Fills a table of match statistics by player, one team at a time, with two toggles to choose the
 * team. The headings are built once; an initializer then creates the rows and names the toggles,
 * and `ShowTeam` refills those same rows from the chosen side's list. Rows are shared by both
 * sides, so a fill must set whatever the last one may have changed. A row's name and its figures
 * hang under different parents, and the row object keeps the two halves in step.
 */
#include "Game/UI/RankedFantasyManagerMode/Facts/MatchPlayersFactsInfoDisplay.h"

#include "Game/Localization/Localization.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/OpposingTeamColorBoost/OpposingTeamColorBoosting.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"
#include "Server/MatchFactRecords.h"
#include "Server/MatchRecords.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

using PlayerFacts = Server::MobileManagerMatchFactPlayer;

// Headings and cells are paired by position alone, so a key added or moved here needs the same
// change in `CellsOf`. A value left out there still compiles and leaves the last cell empty.
constexpr std::array ColumnKeys = {
    "$M_MATCH_PLAYER_FACT_RATING",  "$M_MATCH_PLAYER_FACT_GOALS",      "$M_MATCH_PLAYER_FACT_ASSISTS",
    "$M_MATCH_PLAYER_FACT_SHOTS",   "$M_MATCH_PLAYER_FACT_PASSES",     "$M_MATCH_PLAYER_FACT_DRIBBLES",
    "$M_MATCH_PLAYER_FACT_TACKLES", "$M_MATCH_PLAYER_FACT_INTERCEPTS", "$M_MATCH_PLAYER_FACT_BLOCKS",
    "$M_MATCH_PLAYER_FACT_SAVES",   "$M_MATCH_PLAYER_FACT_HEADERS",    "$M_MATCH_PLAYER_FACT_POSSESSION",
    "$M_MATCH_PLAYER_FACT_FOULS",   "$M_MATCH_PLAYER_FACT_SALARY",
};
using Cells = std::array<std::string, ColumnKeys.size()>;

/// The server lists the attempts first. A count that it has left out reads 0.
std::string SuccessesOfAttempts(std::vector<std::int64_t> counts) {
    // Pads a short list with zeros so that both reads below stay in range: {5} becomes {5, 0} and
    // reads "0/5", and an empty list reads "0/0". The list is a copy, so the player's record keeps
    // its own length.
    counts.resize(2);
    return fmt::format("{}/{}", counts[1], counts[0]);
}

/// The server rates only the players who took the field; a substitute left on the bench has no rating.
bool HasPlayed(const PlayerFacts& facts) {
    return facts.Rating > 0;
}

// Follows the order of `ColumnKeys`. Clearances and saves are added together under the saves
// heading, and the salary comes from the player rather than from the match's record.
Cells CellsOf(const PlayerFacts& facts, const PlayerExpanded& player) {
    // The rating is cut to one decimal before it is formatted, because formatting alone would
    // round it up: 7.96 becomes floor(79.6) / 10 and reads 7.9, not 8.0.
    return {HasPlayed(facts) ? fmt::format("{:.1f}", std::floor(facts.Rating * 10) / 10) : "-",
            std::to_string(facts.Goals),
            std::to_string(facts.Assists),
            SuccessesOfAttempts(facts.Shots),
            SuccessesOfAttempts(facts.Passes),
            SuccessesOfAttempts(facts.Dribbles),
            SuccessesOfAttempts(facts.Tackles),
            std::to_string(facts.Intercepts),
            std::to_string(facts.Blocks),
            std::to_string(facts.Clearances + facts.Saves),
            SuccessesOfAttempts(facts.Headers),
            SuccessesOfAttempts(facts.Possession),
            std::to_string(facts.Fouls),
            std::to_string(player.Salary())};
}

} // namespace

/// A player's row. Its numbers lie apart from its name, in the part of the table that scrolls sideways.
class ManagerModeMatchResultPlayerInfoItem final : public Component {
public:
    // Has to run before the row is shown or filled, since it creates the container and the cells
    // that those methods use. `PopulateMatchFactItems` calls it as soon as the row exists.
    void SetStatsParent(const Node& parent) {
        _statsContainer = _statsTemplate->Instantiate(parent);
        for (Text& cell : _cells)
            cell = Text(_cellTemplate->Instantiate(_statsContainer));
    }

    // The figures are not under the row's own node, so both halves are switched; otherwise numbers
    // would remain beside a missing name.
    void SetShown(bool isShown) const {
        SetActive(isShown);
        _statsContainer.SetActive(isShown);
    }

    void SetPlayerDisplays(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                           const Ref<SimulatedTeamColorBoostData>& colorBoost) const {
        _nameDisplay->SetOverrideData(PlayerInfoOverrides{.TeamColorBoostData = colorBoost});
        _nameDisplay->RefreshComponents(player, squadData);
    }

    void SetPlayerStats(const PlayerFacts& matchPlayer, const PlayerExpanded& player) const {
        const Cells texts = CellsOf(matchPlayer, player);
        for (std::size_t column = 0; column < texts.size(); ++column)
            _cells[column].SetText(texts[column]);
        _cells.front().SetColor(ThemeColor(HasPlayed(matchPlayer) ? "gold" : "muted"));
    }

    /// A row for a player whose match has no figures: one that ended before its facts were recorded.
    void SetNoStats() const {
        for (const Text& cell : _cells) {
            cell.SetText("-");
            cell.SetColor(ThemeColor("muted"));
        }
    }

    // Hides the name display only. The row itself stays active, with a dash in every column.
    void SetNoData() const {
        _nameDisplay->SetActive(false);
        SetNoStats();
    }

private:
    Bound<TeamSquadPlayerDataSynchronizer> _nameDisplay{this, "nameDisplay"};
    Bound<Template> _statsTemplate{this, "statsTemplate"};
    Bound<Template> _cellTemplate{this, "cellTemplate"};

    Node _statsContainer;
    std::array<Text, ColumnKeys.size()> _cells;
};
VEXO_COMPONENT(ManagerModeMatchResultPlayerInfoItem)

VEXO_COMPONENT(MatchPlayersFactsInfoDisplay)

void MatchPlayersFactsInfoDisplay::OnCreate() {
    for (const char* key : ColumnKeys)
        Text(_headingTemplate->Instantiate(*_statsHeader)).SetKey(key);
    // One of the two is always on.
    _homeTeamButton->OnValueChanged([this](bool isOn) { ShowTeam(isOn); });
}

void MatchPlayersFactsInfoDisplay::InitializeWithData(PlayersData homePlayersData, PlayersData awayPlayersData,
                                                      bool startFromHome) {
    _homePlayersData = std::move(homePlayersData);
    _awayPlayersData = std::move(awayPlayersData);
    // Sized for the longer list, so a change of side needs no new rows: with 18 and 16 players, 18
    // rows are made and the last two are hidden for the shorter side.
    PopulateMatchFactItems(std::max(_homePlayersData.size(), _awayPlayersData.size()));
    // The side to start from is also taken as the user's, which decides the order of the toggles.
    NameSides(startFromHome);
    // Set silently, so that the toggle's callback does not fill the table as well; the call to
    // `ShowTeam` below does it once, after the lists and rows are in place.
    _homeTeamButton->SetIsOnWithoutNotify(startFromHome);
    _awayTeamButton->SetIsOnWithoutNotify(!startFromHome);
    ShowTeam(startFromHome);
}

void MatchPlayersFactsInfoDisplay::InitializeWithoutData(std::size_t playersCount) {
    // Makes `ShowTeam` return at once. Both lists are empty here, so a touch of a toggle would
    // otherwise hide every row.
    _forfeitWin = true;
    PopulateMatchFactItems(playersCount);
    // The rows stand empty; the sides are still named.
    NameSides(IsUserAtHome(GetState<MatchupState>().CurrentMatch));
    for (const auto& row : _playerResultInfoItems)
        row->SetNoData();
}

void MatchPlayersFactsInfoDisplay::NameSides(bool isUserAtHome) const {
    const auto match = GetState<MatchupState>().CurrentMatch;
    // Without a match or one of its sides, the toggles keep the labels and the order they already
    // have.
    if (!match || !match->Home || !match->Away)
        return;
    _homeTeamButton->Label().SetMarkup(Localize("$M_MATCH_PLAYER_FACT_HOME_SIDE", {SideName(*match->Home)}));
    _awayTeamButton->Label().SetMarkup(Localize("$M_MATCH_PLAYER_FACT_AWAY_SIDE", {SideName(*match->Away)}));
    // The user's side comes first, as on the score board above.
    if (!isUserAtHome)
        _homeTeamButton->SetAsLastSibling();
}

// Only adds rows: a count no larger than the number already there changes nothing.
void MatchPlayersFactsInfoDisplay::PopulateMatchFactItems(std::size_t count) {
    while (_playerResultInfoItems.size() < count) {
        _playerResultInfoItems.push_back(_rowTemplate->Instantiate<ManagerModeMatchResultPlayerInfoItem>(*_names));
        _playerResultInfoItems.back()->SetStatsParent(*_stats);
    }
}

void MatchPlayersFactsInfoDisplay::ShowTeam(bool isHome) const {
    if (_forfeitWin)
        return;
    const auto& sides = GetState<MatchupPlayersState>();
    // True when the chosen side is the user's. If he plays away, choosing home compares true with
    // false and picks the opponent's squad, while choosing away compares false with false and
    // picks his own.
    const bool isOurs = isHome == sides.IsPlayerHomeTeam;
    const auto squad = isOurs ? GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData : sides.OpponentTeam;
    const auto colorBoost = isOurs ? GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData
                                   : GetState<OpposingTeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;

    const PlayersData& data = isHome ? _homePlayersData : _awayPlayersData;
    for (std::size_t index = 0; index < _playerResultInfoItems.size(); ++index) {
        const auto& row = _playerResultInfoItems[index];
        // A row past the end of this side's list is hidden with its old contents, which are
        // replaced before it is shown again.
        row->SetShown(index < data.size());
        if (index >= data.size())
            continue;
        const auto& [player, facts] = data[index];
        row->SetPlayerDisplays(player, squad, colorBoost);
        if (facts)
            row->SetPlayerStats(*facts, *player);
        else
            row->SetNoStats();
    }
}

} // namespace VEXO::Game::UI
