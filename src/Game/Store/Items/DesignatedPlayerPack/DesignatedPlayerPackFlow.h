#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackActions.h"

namespace VEXO::Game {

/// Nominating the players of a draft pack, and the search that finds them in the local database.
class DesignatedPlayerPackFlow final : public Core::Store::BaseFlow {
public:
    using AnyAction = Core::Store::AnyAction;

    /// Parses both texts, leaving a side open where one does not parse or says -1, brings them within the limits and
    /// into order.
    static FilterRange ValidateAndCapMinMax(const std::string& min, const std::string& max, int lowerLimit,
                                            int upperLimit);

private:
    void OnActivated() override;

    Task<AnyAction> OnDraftPlayerPackEditClosed();
    void OnNominatedPlayersUpdated() const;
    EditedDraftPackPlayersUpdatedAction OnNominatePlayerUpdated(const NominatePlayerToDraftPackAction& action) const;
    EditedDraftPackPlayersUpdatedAction OnDismissPlayerUpdated(const DismissPlayerFromDraftPackAction& action) const;
    void OnPositionFilterRequested() const;
    static NameFilterChangedAction OnNameFilterChangeRequested(const NameFilterChangeRequestedAction& action);
    Task<LeaguesChangedAction> OnLeagueFilterRequested();
    Task<ClubsChangedAction> OnTeamFilterRequested();
    Task<NationsChangedAction> OnNationalityFilterRequested();
    static SalaryFilterChangedAction OnSalaryFilterChangeRequested(const SalaryFilterChangeRequestedAction& action);
    OvrFilterChangedAction OnOvrFilterChangeRequested(const OvrFilterChangeRequestedAction& action) const;
    Task<AnyAction> OnSearchPlayers();
    void OnSearchedPlayersChanged(const FilteredExpandedPlayersChangedAction& action) const;

    Task<AnyAction> Search();
    /// Grade-1 cards of players whom nobody owns, at these prices; a spid that the database lacks is left out.
    Task<DraftPackCards> MakeCards(std::vector<std::int64_t> spids, OrderedMap<std::int64_t, std::string> prices) const;
    Task<UnpricedDraftPackPlayersBuiltAction> UpdateExpandedPlayers();
    /// Prices the nominated players and opens the edit screen.
    Task<AnyAction> UpdateDraftPlayerPack();
    Task<AnyAction> LeaveForItemScreen(std::string title, std::string description);
};

} // namespace VEXO::Game
