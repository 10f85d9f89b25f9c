/*
 * Shows the club that is being chosen: names, emblems, ratings and best players. A common base
 * follows the club creation state and calls the derived part when a different club appears there,
 * so each part draws once per club. The player cards do not follow that state: the last bar fills
 * them, and they fetch their names asynchronously.
 */
#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/CdnImage.h"

#include <algorithm>

namespace VEXO::Game::UI {

using Core::ServiceLocator;

/// Base of the parts that show the club being chosen. Each follows the state by itself.
class ClubBar : public Core::UI::ComponentEx {
protected:
    void Start() override { Subscribe<ClubTeamCreationState>(&ClubBar::OnDataUpdate); }
    /// Once for each club.
    virtual void Show(const ClubInformation& club) = 0;

private:
    // A change of the state that leaves the club as it was draws nothing. A null club leaves the
    // last one on view but is remembered, so the same club is drawn again when it returns after a
    // null.
    void OnDataUpdate() {
        const auto club = GetState<ClubTeamCreationState>().CurrentTeamInformation;
        if (club && club != _shownClub)
            Show(*club);
        _shownClub = club;
    }

    Ref<ClubInformation> _shownClub;
};

class TeamNameBar final : public ClubBar {
    void Show(const ClubInformation& club) override {
        _teamName->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(club.TeamId));
        _leagueName->SetTable(LocalizationTables::LeagueNames).SetKey(std::to_string(club.LeagueId));
    }

    Bound<LocalizedText> _teamName{this, "teamName"};
    Bound<LocalizedText> _leagueName{this, "leagueName"};
};
VEXO_COMPONENT(TeamNameBar)

/// The club's crest, with the emblem of the league that it was picked from.
class TeamAndLeagueEmblemBar final : public ClubBar {
    void Show(const ClubInformation& club) override {
        _clubImage->SetSpriteAsync(CdnManager::GetTeamCrestLargeDark(club.TeamId));
        // The league must already be in the state when the club changes, since Show does not run
        // again for a league alone. Without one the emblem stays as it is.
        if (const auto league = GetState<ClubTeamCreationState>().CurrentLeague)
            _leagueImage->SetSpriteAsync(CdnManager::GetLeagueEmblemDarkHc(*league));
    }

    Bound<CdnImage> _clubImage{this, "clubImage"};
    Bound<CdnImage> _leagueImage{this, "leagueImage"};
};
VEXO_COMPONENT(TeamAndLeagueEmblemBar)

/// The ratings of the three lines as numbers, and the overall one as stars.
class TeamOVR final : public ClubBar {
    /// Each one that the rating reaches is worth half a star.
    static constexpr std::array OvrBoundaries = {0, 0, 0, 0, 60, 65, 70, 75, 80, 84};

    void Show(const ClubInformation& club) override {
        _attackRating->SetText(std::to_string(club.AttackRating));
        _midfieldRating->SetText(std::to_string(club.MidfieldRating));
        _defenseRating->SetText(std::to_string(club.DefenseRating));
        // Counts the boundaries at or below the rating; they must stay in ascending order for the
        // search. 72 passes the four zeros, 60, 65 and 70, which makes 7 half stars. From 84 up
        // all 10 are reached, and a rating of 0 to 59 still gives 4.
        const auto reached = std::ranges::upper_bound(OvrBoundaries, club.OverallRating) - OvrBoundaries.begin();
        GetNode().Set("halfStars", static_cast<int>(reached));
    }

    Bound<Text> _attackRating{this, "attackRating"};
    Bound<Text> _midfieldRating{this, "midfieldRating"};
    Bound<Text> _defenseRating{this, "defenseRating"};
};
VEXO_COMPONENT(TeamOVR)

class BestPlayerCard final : public Core::UI::ComponentEx {
public:
    void ShowPlayer(const ClubPlayer& player) {
        const bool isOnPitch = PlayerPositionHandler::IsFieldPlayerPosition(player.Position);
        // For a position that is not on the pitch, the card takes its label and tint from the
        // preferred one.
        const PlayerPosition position = isOnPitch ? player.Position : player.PreferredPosition1;
        const ActionShot actionShot{.LiveVersion = GetStore<StaticDataState::Store>().GetActionShotLiveVersion()};

        GetNode().Set("filled", true);
        GetNode().Set("tint", ServiceLocator::Get<ColorTheme>().GetPositionColor(position));
        _position->Set("nameKey", PlayerPositionHandler::GetPositionKey(position));
        _ovr->SetText(std::to_string(player.Ovr));
        _jerseyNumber->SetText(std::to_string(player.JerseyNumber));
        _playerImage->SetSpriteAsync(CdnManager::GetPlayerImagePath(player.SpId, actionShot));
        // ShowName reads this id, so it must be set first.
        _playerId = player.PlayerId;
        ShowName().Forget();
    }

    void ShowNobody() {
        GetNode().Set("filled", false);
        // Also keeps a name that is still being fetched from landing on the empty card.
        _playerId.reset();
    }

private:
    void Start() override {
        Observe(ServiceLocator::Get<Localization>().Tables().SelectedLocaleChanged,
                [this](const Locale&) { ShowName().Forget(); });
    }

    // Fetches the name of the current player, and drops it if the card has changed player during
    // the wait. The id is copied first for that comparison. A change of locale runs this again,
    // and on an empty card it ends at once.
    Task<> ShowName() {
        const std::optional<int> playerId = _playerId;
        if (!playerId)
            co_return;
        const auto name = co_await ServiceLocator::Get<Localization>().GetPlayerShortName(*playerId);
        if (playerId == _playerId)
            _name->SetText(name.value_or(""));
    }

    Bound<Node> _position{this, "position"};
    Bound<Text> _ovr{this, "ovr"};
    Bound<Text> _jerseyNumber{this, "jerseyNumber"};
    Bound<Text> _name{this, "playerName"};
    Bound<CdnImage> _playerImage{this, "playerImage"};
    std::optional<int> _playerId;
};
VEXO_COMPONENT(BestPlayerCard)

/// A club with fewer leaders than cards empties the rest, rather than leave the last club's players beside them.
class BestPlayersBar final : public ClubBar {
    void Show(const ClubInformation&) override {
        // The players come from the state, not from the club, so they must be there by the time
        // the club changes.
        const auto& players = GetState<ClubTeamCreationState>().CurrentClubPlayers;
        for (std::size_t index = 0; index < _bestPlayerCards->size(); ++index) {
            const auto& card = _bestPlayerCards->at(index);
            if (index < players.size())
                card->ShowPlayer(players[index]);
            else
                card->ShowNobody();
        }
    }

    Bound<std::vector<BestPlayerCard>> _bestPlayerCards{this, "cards"};
};
VEXO_COMPONENT(BestPlayersBar)

} // namespace VEXO::Game::UI
