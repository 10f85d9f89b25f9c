/*
 * Keeps the player informed while the game finds out whether changes that got no answer were
 * carried out. Doubt records a change and starts the one loop that shows notices; a flow that can
 * find out takes a change with Claim and reports through Tell. The loop shows a checking notice
 * while doubts remain, then a second notice if something turned out not to be done. Doubts that
 * nobody claims are dropped once the reloads are over. The list of doubts and the flags are shared
 * by the loop and the callers, so they can change during any wait.
 */
#include "Game/ErrorHandling/UncertainOutcomeNotice.h"

#include "Core/UI/HeldPopup.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>
#include <ranges>

namespace VEXO::Game {

namespace {

using PopupStrategy = Core::UI::PreviousPopupHandlingStrategy;

/// How long a refused notice waits before it asks again, as while a change of screen is under way.
constexpr TimeSpan RefusedRetryDelay = 200_ms;
/// How long the notice stays at the least, so that it can be read.
constexpr TimeSpan LeastShown = 1500_ms;
/// How long a change that no finding out has taken is kept once the reloads are over: its flow may take it late.
constexpr TimeSpan UnclaimedGrace = 1_s;

/// Each route's segments; "*" stands for any one segment.
struct Action {
    std::string_view Route;
    std::string_view Name;
};

// Routes may overlap: one that ends in a literal beats one that ends in "*", and among those that
// end in "*" the first listed wins. A change that fits none gets AnyChange.
constexpr Action Actions[] = {
    // Agents, scouting and prizes.
    {"POST /agent/submit/*", "M_UNCERTAIN_ACTION_AGENT"},
    {"POST /agent/pin", "M_UNCERTAIN_ACTION_PIN"},
    {"PUT /agent/check/multi", "M_UNCERTAIN_ACTION_AGENT_PROGRESS"},
    {"POST /recycle/scouter/use/*", "M_UNCERTAIN_ACTION_SCOUTER"},
    {"POST /recycle/reward/*", "M_UNCERTAIN_ACTION_REWARD"},
    {"POST /webmall/accumulate/reward/receive", "M_UNCERTAIN_ACTION_REWARD"},
    {"POST /webmall/accumulate/reward/all", "M_UNCERTAIN_ACTION_REWARD"},
    {"POST /webmall/continuous/reward/receive", "M_UNCERTAIN_ACTION_REWARD"},
    {"POST /webmall/continuous/reward/all", "M_UNCERTAIN_ACTION_REWARD"},
    {"POST /webmall/roll/single", "M_UNCERTAIN_ACTION_DRAW"},
    {"POST /webmall/roll/multi", "M_UNCERTAIN_ACTION_DRAWS"},
    {"POST /webmall/visited/eventtab", "M_UNCERTAIN_ACTION_SEEN"},
    // Items and the inbox.
    {"POST /item/*/use/*", "M_UNCERTAIN_ACTION_ITEM"},
    {"POST /item/*/use/*/lp/*", "M_UNCERTAIN_ACTION_ITEM"},
    {"POST /item/use/multi/*", "M_UNCERTAIN_ACTION_ITEMS"},
    {"PUT /item/viewed", "M_UNCERTAIN_ACTION_SEEN"},
    {"PUT /item/check/multi", "M_UNCERTAIN_ACTION_SEEN"},
    {"POST /inbox/open/*", "M_UNCERTAIN_ACTION_INBOX"},
    {"POST /inbox/open/all", "M_UNCERTAIN_ACTION_INBOX"},
    {"PUT /m/coupon/use", "M_UNCERTAIN_ACTION_COUPON"},
    // The account.
    {"POST /account/option", "M_UNCERTAIN_ACTION_SETTING"},
    {"POST /account", "M_UNCERTAIN_ACTION_NAME"},
    {"POST /account/premium", "M_UNCERTAIN_ACTION_VIP"},
    {"POST /account/mvip/expiration", "M_UNCERTAIN_ACTION_VIP"},
    {"PUT /user/profile/icon", "M_UNCERTAIN_ACTION_ICON"},
    {"PUT /user/profile/icon/viewed", "M_UNCERTAIN_ACTION_SEEN"},
    {"POST /survey/start/*", "M_UNCERTAIN_ACTION_SURVEY"},
    {"POST /m/login/guest/bind", "M_UNCERTAIN_ACTION_BIND"},
    {"POST /m/secondpass", "M_UNCERTAIN_ACTION_SECOND_PASSWORD"},
    {"PUT /m/secondpass", "M_UNCERTAIN_ACTION_SECOND_PASSWORD"},
    {"POST /m/secondpass/qna", "M_UNCERTAIN_ACTION_SECURITY_QUESTION"},
    {"PUT /pia/agreement/confirm", "M_UNCERTAIN_ACTION_AGREEMENT"},
    // The club: its founding, the roster update's steps, crests, kits and managers.
    {"POST /team/0", "M_UNCERTAIN_ACTION_CLUB"},
    {"PUT /account/roster/update", "M_UNCERTAIN_ACTION_ROSTER_PLAYERS"},
    {"PUT /team/groupranked/confirm", "M_UNCERTAIN_ACTION_ROSTER_NATIONAL"},
    {"POST /team/club/change", "M_UNCERTAIN_ACTION_CLUB_CHANGE"},
    {"PUT /team/club/confirm", "M_UNCERTAIN_ACTION_ROSTER_CLUB"},
    {"PUT /account/roster/confirm", "M_UNCERTAIN_ACTION_ROSTER_DONE"},
    {"POST /team/managerid", "M_UNCERTAIN_ACTION_MANAGER"},
    {"PUT /team/*/manager/*", "M_UNCERTAIN_ACTION_MANAGER"},
    {"POST /team/crestcode", "M_UNCERTAIN_ACTION_CREST"},
    {"POST /team/crestcode/reset", "M_UNCERTAIN_ACTION_CREST"},
    {"POST /team/jerseycode", "M_UNCERTAIN_ACTION_KIT"},
    {"POST /team/jerseycode/reset", "M_UNCERTAIN_ACTION_KIT"},
    {"PUT /lockerroom/viewed", "M_UNCERTAIN_ACTION_SEEN"},
    // Coaches.
    {"POST /trainer", "M_UNCERTAIN_ACTION_COACH_HIRE"},
    {"POST /trainer/delete", "M_UNCERTAIN_ACTION_COACH_DISMISSAL"},
    {"POST /trainer/candidates", "M_UNCERTAIN_ACTION_COACH_CANDIDATES"},
    {"PUT /trainer/appointment/*/*", "M_UNCERTAIN_ACTION_COACH_ASSIGN"},
    {"PUT /trainer/withdrawal/*/*", "M_UNCERTAIN_ACTION_COACH_WITHDRAW"},
    {"PUT /trainer/withdrawalall/*", "M_UNCERTAIN_ACTION_COACH_WITHDRAW"},
    {"PUT /trainer/exchange/*/*", "M_UNCERTAIN_ACTION_COACH_SWAP"},
    {"PUT /trainer/growth/*", "M_UNCERTAIN_ACTION_COACH_GROWTH"},
    {"PUT /trainer/recruit/growth/*", "M_UNCERTAIN_ACTION_COACH_LEVEL"},
    // Squads, tactics and cards.
    {"PUT /team/*/tactic/*", "M_UNCERTAIN_ACTION_TACTIC"},
    {"PUT /team/*/tacticidx/*", "M_UNCERTAIN_ACTION_TACTIC"},
    {"PUT /teamsquadlist/*/*", "M_UNCERTAIN_ACTION_SQUAD"},
    {"POST /teamsquadlist/*/*", "M_UNCERTAIN_ACTION_SQUAD"},
    {"POST /teamsquadlist/*/*/instructions", "M_UNCERTAIN_ACTION_INSTRUCTIONS"},
    {"PUT /teamsquadlist/*/*/role", "M_UNCERTAIN_ACTION_ROLES"},
    {"PUT /teamsquadlist/*/*/*/name", "M_UNCERTAIN_ACTION_TACTIC_NAME"},
    {"PUT /players/registry/*", "M_UNCERTAIN_ACTION_REGISTER"},
    {"DELETE /players/registry/*", "M_UNCERTAIN_ACTION_UNREGISTER"},
    {"PUT /players/registry/replace", "M_UNCERTAIN_ACTION_REGISTER_SWAP"},
    {"PUT /player/lock", "M_UNCERTAIN_ACTION_LOCK"},
    {"PUT /player/lock/bypass", "M_UNCERTAIN_ACTION_LOCK"},
    {"PUT /player/unlock", "M_UNCERTAIN_ACTION_UNLOCK"},
    {"PUT /player/unlock/bypass", "M_UNCERTAIN_ACTION_UNLOCK"},
    {"POST /player/lock/password", "M_UNCERTAIN_ACTION_PIN_SAVE"},
    {"POST /players/delete", "M_UNCERTAIN_ACTION_RELEASE"},
    {"POST /clubhouse", "M_UNCERTAIN_ACTION_CLUB_HOUSE"},
    {"POST /clubhouse/intensivetraining/complete", "M_UNCERTAIN_ACTION_TRAINING_COMPLETE"},
    {"POST /clubhouse/intensivetraining/reset", "M_UNCERTAIN_ACTION_TRAINING_RESET"},
    // A craft without a live version has an empty last segment.
    {"POST /player/craft/*", "M_UNCERTAIN_ACTION_CRAFT"},
    {"POST /player/craft/", "M_UNCERTAIN_ACTION_CRAFT"},
    {"POST /player/craft/retry/*", "M_UNCERTAIN_ACTION_CRAFT"},
    {"POST /player/craft/retry/", "M_UNCERTAIN_ACTION_CRAFT"},
    // Matches and seasons.
    {"POST /m/match/register/rank", "M_UNCERTAIN_ACTION_MATCH"},
    {"POST /match/cancel", "M_UNCERTAIN_ACTION_MATCH_CANCEL"},
    {"POST /match/end/mobile", "M_UNCERTAIN_ACTION_MATCH_LEAVE"},
    {"POST /groupranked/managerleague/season", "M_UNCERTAIN_ACTION_SEASON"},
    {"POST /groupranked/managerleague/season/close", "M_UNCERTAIN_ACTION_SEASON_CLOSE"},
    // The market and the shop.
    {"POST /trade/buy", "M_UNCERTAIN_ACTION_BUY"},
    {"POST /trade/buy/bulk", "M_UNCERTAIN_ACTION_BUY"},
    {"POST /trade/sell", "M_UNCERTAIN_ACTION_SELL"},
    {"PUT /trade/cancel", "M_UNCERTAIN_ACTION_CANCEL_ORDER"},
    {"PUT /trade/reorder", "M_UNCERTAIN_ACTION_RELIST"},
    {"PUT /trade/sold", "M_UNCERTAIN_ACTION_PROCEEDS"},
    {"POST /queue/process", "M_UNCERTAIN_ACTION_MARKET_NEWS"},
    {"PUT /trade/bought", "M_UNCERTAIN_ACTION_BOUGHT"},
    {"PUT /trade/favorite/*/", "M_UNCERTAIN_ACTION_STAR"},
    {"DELETE /trade/favorite/*/", "M_UNCERTAIN_ACTION_UNSTAR"},
    {"POST /m/shop/buy/*", "M_UNCERTAIN_ACTION_SHOP"},
    {"POST /m/shop/mobilecash/delivery/*", "M_UNCERTAIN_ACTION_SHOP"},
    {"POST /m/shop/mobilecash/restore/*", "M_UNCERTAIN_ACTION_RESTORE"},
};

constexpr std::string_view AnyChange = "M_UNCERTAIN_ACTION_ANY";

// Empty segments are kept: "POST /player/craft/" gives "POST ", "player", "craft" and "". The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, '/'))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

bool Matches(std::string_view route, std::string_view change) {
    const auto pattern = Split(route);
    const auto path = Split(change);
    return pattern.size() == path.size() &&
           std::ranges::equal(pattern, path, [](std::string_view want, std::string_view got) {
               // "*" does not stand for an empty segment; only an empty segment in the route
               // matches that. This is why the craft routes are listed both with "*" and with a
               // bare final slash.
               return (want == "*" && !got.empty()) || want == got;
           });
}

} // namespace

std::string UncertainOutcomeNotice::ActionOf(std::string_view change) {
    // The last segment of a literal route wins over a "*": "/player/craft/retry/5" is a retry.
    const Action* found = nullptr;
    for (const Action& action : Actions) {
        if (Matches(action.Route, change) && (!found || !action.Route.ends_with('*')))
            found = &action;
    }
    return std::string(found ? found->Name : AnyChange);
}

void UncertainOutcomeNotice::Doubt(std::string action) {
    // Ids only rise, so a claim on a change that is already gone does not hit a newer one.
    _doubts.push_back({.Id = ++_lastId, .Action = std::move(action), .Since = Time::RealtimeSinceStartup()});
    // A running loop picks the new doubt up by itself; a second loop would compete with it for the
    // popup.
    if (!_isKept)
        Keep().Forget();
}

// Hands out the oldest unclaimed change, as new ones are added at the end. With changes 1 and 2
// open, three calls return 1, 2 and 0, where 0 means that there is nothing to claim.
int UncertainOutcomeNotice::Claim() {
    const auto open = std::ranges::find(_doubts, false, &Change::IsClaimed);
    if (open == _doubts.end())
        return 0;
    open->IsClaimed = true;
    return open->Id;
}

// Ends a doubt with one of three results: true for carried out, false for not carried out, and
// empty when it could not be found out. An id that is no longer listed does nothing.
Task<> UncertainOutcomeNotice::Tell(int claim, std::optional<bool> isCarriedOut) {
    const auto doubt = std::ranges::find(_doubts, claim, &Change::Id);
    if (doubt == _doubts.end())
        co_return;
    // An empty optional is not equal to false, so an unknown result is not announced as a change
    // that failed.
    if (isCarriedOut == false)
        _notCarriedOut.push_back(doubt->Action);
    // Must follow the copy of the action above, because the iterator is invalid afterwards. Other
    // doubts keep the checking notice up, so the caller waits below only if this was the last one.
    _doubts.erase(doubt);
    // What the caller shows next follows the notice of its finding out.
    if (isCarriedOut.value_or(false) && _doubts.empty())
        co_await WaitWhile([this] { return _isCheckingShown; });
}

void UncertainOutcomeNotice::ReleaseUnclaimed() {
    const TimeSpan now = Time::RealtimeSinceStartup();
    // A claimed change stays until Tell, however long that takes. An unclaimed one from second 10
    // is still kept at 10.8 and goes at 11.2, if the reloads are over by then.
    std::erase_if(_doubts, [&](const Change& doubt) { return !doubt.IsClaimed && now - doubt.Since > UnclaimedGrace; });
}

Task<> UncertainOutcomeNotice::Keep() {
    // Set before the first wait, so that a Doubt arriving during it starts no second loop.
    _isKept = true;
    // Runs however the loop ends, by cancellation or an exception too. If _isKept stayed set,
    // Doubt would start no new loop; if _isCheckingShown stayed set, a caller waiting in Tell
    // would not go on.
    const ScopeExit done([this] {
        _isKept = false;
        _isCheckingShown = false;
    });
    // Checked again after the second notice, as new doubts may have come in while it was open.
    while (!_doubts.empty()) {
        co_await ShowWhileFindingOut();
        // One notice tells what was not carried out; each was asked once, and may be asked again.
        while (!_notCarriedOut.empty() && _doubts.empty()) {
            // Names the first entry only. If a new doubt arrives while this popup is being
            // refused, the inner loop stops and the checking notice has its turn; the list is kept
            // and told afterwards.
            const auto result = co_await _screenManager->OpenPopup(
                UncertainOutcomePopupConfig{.Action = _notCarriedOut.front(), .IsNotCarriedOut = true});
            // A refused popup leaves the list as it is, so the next try shows the same notice.
            if (result.PopupWasShown)
                _notCarriedOut.clear();
            else
                co_await DelayRealtime(RefusedRetryDelay, DestroyCancellationToken());
        }
    }
}

// Shows one checking notice after another, each for the action that is first at the time, and
// returns once no doubt is left.
Task<> UncertainOutcomeNotice::ShowWhileFindingOut() {
    while (!_doubts.empty()) {
        // A copy, because the doubt it came from may be erased while the notice is up.
        const std::string action = FirstAction();
        // Besides answering, this check drops the unclaimed doubts, and nothing else here does.
        // Without it, a change that no flow claims would keep the notice open for good. If the
        // next doubt has the same action, nothing counts as changed and the notice simply stays.
        const auto isChanged = [this, &action] {
            if (AreReloadsOver())
                ReleaseUnclaimed();
            // The test for an empty list comes first, so FirstAction is not asked when there is no
            // doubt.
            return _doubts.empty() || FirstAction() != action;
        };
        // After the player has put the notice away, no other opens for the remaining doubts, but
        // the loop still waits on them so that the unclaimed ones are released.
        if (_isPutAway) {
            co_await WaitUntil(isChanged, DestroyCancellationToken());
            continue;
        }
        const Core::UI::HeldPopup notice(UncertainOutcomePopupConfig{.Action = action});
        // An opening that is over as soon as it was asked for means that the popup was refused, so
        // it is tried again after 200 ms.
        if (notice.Opening().IsCompleted()) {
            co_await DelayRealtime(RefusedRetryDelay, DestroyCancellationToken());
            continue;
        }
        // Set only once the popup has been accepted, since Tell holds its caller back for as long
        // as this is true.
        _isCheckingShown = true;
        const TimeSpan shownSince = Time::RealtimeSinceStartup();
        const auto isClosed = [&] { return notice.Opening().IsCompleted(); };
        // Ends when the popup closes from its own side or when its text no longer fits the doubts.
        co_await WaitUntil([&] { return isClosed() || isChanged(); }, DestroyCancellationToken());
        // Long enough to be read, should the finding out be over at once.
        co_await WaitUntil([&] { return isClosed() || Time::RealtimeSinceStartup() - shownSince >= LeastShown; },
                           DestroyCancellationToken());
        // A popup that closed by itself tells in its result whether it was put away; if not, the
        // loop may open it again. One that is still open is closed here, and the close is awaited
        // so that the flag falls only after the notice has gone.
        if (isClosed())
            _isPutAway = (co_await notice.Opening()).IsPutAway;
        else
            co_await notice.Close();
        _isCheckingShown = false;
    }
    // Reached when no doubt is left, so putting a notice away counts for the current run of doubts
    // and the next one is shown again.
    _isPutAway = false;
}

} // namespace VEXO::Game
