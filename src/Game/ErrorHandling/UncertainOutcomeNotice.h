#pragma once

#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/Api.h"

#include <deque>

namespace VEXO::Game {

/// The notice of changes whose answers were lost. It opens as the first is given up on and stays while any is being
/// found out; the player may put it away meanwhile. Once none is left, it goes, or, for a change found not carried out,
/// says so and that it may be tried again. A change that no finding out takes is let go once the account's reloads are
/// over: the screens then show what the server holds.
class UncertainOutcomeNotice final : public IUncertainOutcomeNotice, public Lifetime {
public:
    ~UncertainOutcomeNotice() override { EndLifetime(); }

    void Doubt(std::string action) override;
    void DoubtRequest(std::string_view change) override { Doubt(ActionOf(change)); }
    int Claim() override;
    Task<> Tell(int claim, std::optional<bool> isCarriedOut) override;
    bool IsFindingOut() const override { return !_doubts.empty(); }

    /// The text key that names the change of a request, "POST /player/lock": the table's row for its route, or a
    /// name for any change.
    static std::string ActionOf(std::string_view change);

private:
    struct Change {
        int Id = 0;
        std::string Action;
        bool IsClaimed = false;
        TimeSpan Since;
    };

    /// Shows the notice for as long as changes are being found out, and then what was not carried out.
    Task<> Keep();
    /// The notice of the oldest change being found out, for as long as any is, unless the player puts it away; a change
    /// that nothing takes is let go once the reloads are over.
    Task<> ShowWhileFindingOut();
    void ReleaseUnclaimed();
    std::string FirstAction() const { return _doubts.empty() ? std::string() : _doubts.front().Action; }

    Core::Inject<Core::UI::IScreenManager> _screenManager;
    std::deque<Change> _doubts;
    /// Of the changes found not carried out since the notice was last put away.
    std::vector<std::string> _notCarriedOut;
    int _lastId = 0;
    bool _isKept = false;
    /// The player has put the notice away while finding out goes on.
    bool _isPutAway = false;
    bool _isCheckingShown = false;
};

} // namespace VEXO::Game
