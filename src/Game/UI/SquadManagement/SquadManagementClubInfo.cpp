/*
 * Fills the club info panel of the squad screens with salary, squad and club value, and the number
 * of team colours reached. A shared base does the drawing in two independent steps, one for the
 * colours and one for the money figures, and two components feed it. The one for the user's own
 * squad gets its figures from a selector and its colours from the current team's states. The one
 * for a viewed team works both out from a single `ShownSquad`, once the squad and its colours are
 * there.
 */
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/SquadManagement/SquadManagementHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementSelectors.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/FieldManagement/SalaryWarnings.h"

namespace VEXO::Game::UI {

namespace {

/// A squad in figures: its salary if that is capped, what it is worth, and how many team colours it has reached.
class SquadManagementClubInfoBase : public Core::UI::ComponentEx {
protected:
    /// `cards` are those of `shown`, when they are the user's own: then only the squad's members are looked up.
    void UpdateData(const ShownSquad& shown, const Ref<const PlayerList>& cards = {}) const {
        // Comes before the squad is dereferenced below.
        if (!shown.IsLoaded())
            return;
        if (!shown.AreColorsKnown()) {
            Loggers::DefaultLogger.LogError("At this point we should have a team color boosting data");
            return;
        }
        // Kept as a named local because `players` below may refer to it until the end of the
        // method. Without `cards` it stays empty and the shown players are used instead.
        const PlayerList members = cards ? CardIndex::Of(cards)->MembersOf(*shown.Squad) : PlayerList();
        const PlayerList& players = cards ? members : shown.Players;
        const auto colors = SquadManagementHandler::TryGetBoostsInfo(
            shown.Squad, players, shown.Colors.CatchAllConditionsIdsToTeamColorIds,
            shown.Unlockable.PlayerIdsToUnlockableTeamColors, *GetState<StaticDataState>().TeamColorBoosts,
            Core::ServiceLocator::Get<PlayerOvrCalculator>(), shown.Tactic);
        // Without a result the counts and the group's alpha stay as they were: hidden if nothing
        // has been shown yet, otherwise with the previous numbers.
        if (!colors)
            return;
        // Each figure is the number of entries reached in its category, not the size of their
        // boosts.
        _teamColorAffiliation->SetText(std::to_string(colors->Affiliation.Data.size()));
        _teamColorCraftLevel->SetText(std::to_string(colors->Enhance.Data.size()));
        _teamColorFeature->SetText(std::to_string(colors->Feature.Data.size()));
        _teamColorLayoutGroup->SetAlpha(1);
    }

    void UpdateClubData(const TeamSelectors::ClubInfo& clubInfo) const {
        // Salary matters only in the fantasy mode; in other modes the text is still updated, but
        // its field is hidden.
        _salaryField->SetActive(clubInfo.GameMode == GameMode::FantasyTeam);
        _salaryText->UpdateSalary(clubInfo.CurrentTeamSalary, GetStore<StaticDataState::Store>().GetSalaryCap());
        // Starters and substitutes count together: 300 on the field and 120 on the bench show as
        // 420. The club value is a separate total and is not added in.
        _squadBp->SetValue(clubInfo.FieldBp + clubInfo.SubstituteBp);
        _clubBp->SetValue(clubInfo.GroupTotalBp);
    }

private:
    void OnCreate() override {
        // The counts fade in once they are known, rather than showing nothing for a while.
        _teamColorLayoutGroup->SetAlpha(0);
        // The unit is attached once here, so `UpdateClubData` has only to set the numbers.
        for (const auto& value : {*_squadBp, *_clubBp})
            value->SetPostfix(" " + Localize("$M_COMMON_BP"));
    }

    Bound<Node> _salaryField{this, "salaryField"};
    Bound<SquadManagementSalaryInfo> _salaryText{this, "salaryText"};
    Bound<CurrencyValueDisplay> _squadBp{this, "squadBp"};
    Bound<CurrencyValueDisplay> _clubBp{this, "clubBp"};
    Bound<Text> _teamColorAffiliation{this, "teamColorAffiliation"};
    Bound<Text> _teamColorCraftLevel{this, "teamColorCraftLevel"};
    Bound<Text> _teamColorFeature{this, "teamColorFeature"};
    Bound<Node> _teamColorLayoutGroup{this, "teamColorLayoutGroup"};
};

class SquadManagementClubInfo final : public SquadManagementClubInfoBase {
    void Start() override {
        // The money figures come ready-made from the selector and do not wait for the team
        // colours, which have their own subscription below.
        Observe(SquadManagementSelectors::SelectModifiedClubInfo(Registry()),
                [this](const TeamSelectors::ClubInfo& clubInfo) { UpdateClubData(clubInfo); });
        Subscribe<CurrentTeamDerivativeState, ModifiedTeamSquadDataState, TeamColorBoostingDerivativeState>(
            [this] { UpdateData(ShownSquad::Own(), GetState<PlayersState>().ExpandedPlayers.Get()); });
    }
};

class SquadManagementClubInfoTeamInfo final : public SquadManagementClubInfoBase {
    void Start() override {
        Subscribe<TeamInfoTeamColorBoostingDerivativeState, CurrentTeamInfoDerivativeState>([this] {
            // The viewed team's colours are worked out after its squad has come: until then there is nothing to show.
            const ShownSquad shown = ShownSquad::Of(TeamSource::Viewed);
            // Checked here although `UpdateData` checks the same, because there unknown colours
            // are logged as an error, while here they are an ordinary wait. It also holds back the
            // money figures, so both parts appear together.
            if (!shown.IsLoaded() || !shown.AreColorsKnown())
                return;
            UpdateData(shown);
            UpdateClubData(ClubInfoOf(shown));
        });
    }

    static TeamSelectors::ClubInfo ClubInfoOf(const ShownSquad& shown) {
        ServerPlayerList records;
        // Collects the records of the squad's own members, so a shown player outside the squad
        // adds nothing to the group price below.
        for (const auto& player : shown.Players) {
            if (shown.Squad->HasPlayer(player->ServerPlayerId()))
                records.push_back(player->ServerPlayer);
        }
        // The mode follows the team picked in the details menu; any index other than `Fantasy`
        // counts as a club team, which hides the salary field.
        const bool isFantasy = GetState<TeamDetailsMenuState>().TeamIndex == TeamIndex::Fantasy;
        // The values are given by position, so their order must match `ClubInfo`: mode, salary,
        // group total, field, substitutes.
        return {isFantasy ? GameMode::FantasyTeam : GameMode::ClubTeam,
                PlayersHandler::GetTeamSalary(shown.Players, shown.Squad),
                PlayersHandler::GetGroupPlayersBasePrice(records),
                PlayersHandler::GetPlayersBasePriceByStatus(shown.Players, shown.Squad, PlayerStatus::Field),
                PlayersHandler::GetPlayersBasePriceByStatus(shown.Players, shown.Squad, PlayerStatus::Substitute)};
    }
};

} // namespace

VEXO_COMPONENT(SquadManagementClubInfo)
VEXO_COMPONENT(SquadManagementClubInfoTeamInfo)

} // namespace VEXO::Game::UI
