#include "Engine/Tasks/Waits.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeLoop.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/RankedManagerHud/RankedManagerHudState.h"
#include "Game/UI/RankedFantasyManagerMode/Notices/Notices.h"

#include <optional>
#include <set>

namespace VEXO::Game::UI {
namespace {

using Priority = TopNoticePriorityType;
/// By the event's half type.
using HalfBanners = std::map<int, const char*>;

/// What the feed replays in this time after its first banner is old news.
constexpr TimeSpan SettlingTime = 2_s;

const HalfBanners StartBanners = {{0, "$M_MANAGER_BE_MSG_FIRST_HALF_START"},
                                  {1, "$M_MANAGER_BE_MSG_SECOND_HALF_START"},
                                  {2, "$M_MANAGER_BE_MSG_EXTRA_FIRST_HALF_START"},
                                  {3, "$M_MANAGER_BE_MSG_EXTRA_SECOND_HALF_START"},
                                  {5, "$M_MANAGER_BE_MSG_MATCHEND_NOTI"}};
const HalfBanners PlayingBanners = {{0, "$M_MANAGER_BE_MSG_FIRST_HALF_PLAYING"},
                                    {1, "$M_MANAGER_BE_MSG_SECOND_HALF_PLAYING"},
                                    {2, "$M_MANAGER_BE_MSG_EXTRA_FIRST_HALF_PLAYING"},
                                    {3, "$M_MANAGER_BE_MSG_EXTRA_SECOND_HALF_PLAYING"}};
/// The end of a half names the period that follows.
const HalfBanners EndBanners = {{1, "$M_MANAGER_BE_MSG_FIRST_HALF_END"},
                                {2, "$M_MANAGER_BE_MSG_SECOND_HALF_END"},
                                {3, "$M_MANAGER_BE_MSG_EXTRA_FIRST_HALF_END"},
                                {5, "$M_MANAGER_BE_MSG_MATCHEND_NOTI"}};

const std::map<SetPlayType, const char*> SetPlayComments = {{SetPlayType::ThrowIn, "M_MANAGER_BE_CAST_THROWIN"},
                                                            {SetPlayType::Corner, "M_MANAGER_BE_CAST_CORNER_KICK"},
                                                            {SetPlayType::GoalKick, "M_MANAGER_BE_CAST_GOALKICK"},
                                                            {SetPlayType::PenaltyKick, "M_MANAGER_BE_CAST_PENALTYKICK"},
                                                            {SetPlayType::FreeKick, "M_MANAGER_BE_CAST_FREE_KICK"}};

/// Decides which of the feed's events become notices. The playback stands still until it listens.
class ManagerModeMatchNotificationsRelay final : public Core::UI::ComponentEx {
    void Start() override {
        RegisterFeEvent();
        Subscribe<RankedManagerHudState>(&ManagerModeMatchNotificationsRelay::OnRankedManagerHudStateChanged);
        Dispatch(MatchNotificationsRelayStartAction{true});
    }

    void OnDestroy() override {
        _feed.clear();
        Dispatch(MatchNotificationsRelayStartAction{false});
    }

    void OnRankedManagerHudStateChanged() {
        if (!GetState<RankedManagerHudState>().IsMatchNotificationsReRegister)
            return;
        _currentHalfNotified = true;
        RegisterFeEvent();
        Dispatch(MatchNotificationsReRegisterFeEventAction{false});
        _notifications->ClearAllNotifications();
    }

    void RegisterFeEvent() {
        _feed.clear();
        _lastClock.reset();
        Listen(&ManagerModeMatchNotificationsRelay::OnMatchEventStartHalf);
        Listen(&ManagerModeMatchNotificationsRelay::OnMatchEventCurrentHalf);
        Listen(&ManagerModeMatchNotificationsRelay::OnMatchEventEndHalf);
        Listen(&ManagerModeMatchNotificationsRelay::OnMatchEventKeyframeEmpty);
        Listen(&ManagerModeMatchNotificationsRelay::OnKeyframeSeconds);
        Listen(&ManagerModeMatchNotificationsRelay::OnMatchEventReadyToPlay);
        Listen(&ManagerModeMatchNotificationsRelay::OnTeamSwapPlayer);
        Listen(&ManagerModeMatchNotificationsRelay::OnPlayerEventGoalEvent);
        Listen(&ManagerModeMatchNotificationsRelay::OnExtraMinutes);
        Listen(&ManagerModeMatchNotificationsRelay::OnSetPlayReady);
        Listen(&ManagerModeMatchNotificationsRelay::OnPlayerEventFoul);
        CommentOn<Q7FeEventPlayerEventOffside>({"M_MANAGER_BE_CAST_OFFSIDE", 5, Priority::Offside});
        CommentOn<Q7FeEventPlayerEventInjuryState>({"M_MANAGER_BE_CAST_INJURY", 5, Priority::InjuryState});
        CommentOn<Q7FeEventPlayerEventShotsOnGoal>({"M_MANAGER_BE_CAST_SHOTTING", 10, Priority::ShotsOnGoal});
        CommentOn<Q7FeEventPlayerEventTackle>({"M_MANAGER_BE_CAST_TACKLE", 5, Priority::Normal});
        CommentOn<Q7FeEventPlayerEventPassCompleted>({"M_MANAGER_BE_CAST_PASS", 5, Priority::Normal});
    }

    template <class Record>
    void Listen(void (ManagerModeMatchNotificationsRelay::*handler)(const Record&)) {
        _feed.push_back(_managerMode->Register<Record>(std::bind_front(handler, this)));
    }

    /// Each time that a player's total of this statistic rises.
    template <class Record>
    void CommentOn(const TopNotice& comment) {
        _feed.push_back(_managerMode->Register<Record>([this, comment](const Record& event) {
            int& announced = _playersTypeValues[{Record::Kind, event.IndexOfPlayerDbId}];
            if (event.Value <= announced)
                return;
            announced = event.Value;
            CommentOnPlayer(comment, event.IndexOfPlayerDbId);
        }));
    }

    void OnMatchEventStartHalf(const Q7FeEventMatchEventStartHalf& event) {
        Dispatch(Q7FeEventMatchEventStartHalfReceivedAction{event});
        if (ShowBanner(StartBanners, event.HalfType))
            SetIsNetworkDelayedFalseAfterDelay();
    }

    void OnMatchEventCurrentHalf(const Q7FeEventMatchEventCurrentHalf& event) {
        if (!_currentHalfNotified || !ShowBanner(PlayingBanners, event.HalfType))
            return;
        _currentHalfNotified = false;
        SetIsNetworkDelayedFalseAfterDelay();
    }

    void OnMatchEventEndHalf(const Q7FeEventMatchEventEndHalf& event) {
        Dispatch(Q7FeEventMatchEventEndHalfReceivedAction{event});
        // After the final whistle the banner has the pitch to itself.
        if (event.HalfType == static_cast<int>(MatchHalfType::EndOfGame)) {
            _isFullTime = true;
            _notifications->ClearAllNotifications();
        }
        ShowBanner(EndBanners, event.HalfType);
    }

    /// False for a half that has none.
    bool ShowBanner(const HalfBanners& banners, int halfType) const {
        if (!banners.contains(halfType))
            return false;
        _notifications->EnqueueKickoffNotification({banners.at(halfType)});
        return true;
    }

    Task<> SetIsNetworkDelayedFalseAfterDelay() {
        co_await Delay(SettlingTime);
        _isNetworkDelayed = false;
    }

    /// A short match's feed cuts ahead over what is not worth showing, and the cards of the stretch before the cut go
    /// with it: a goal of 55:41 is not still on screen at 88:58.
    void OnKeyframeSeconds(const Q7FeEventKeyframeSeconds& clock) {
        constexpr int LongestStepSeconds = 60;
        if (_lastClock && clock.Seconds - *_lastClock > LongestStepSeconds)
            _notifications->CutAhead();
        _lastClock = clock.Seconds;
    }

    void OnMatchEventKeyframeEmpty(const Q7FeEventKeyframeEmpty&) { _notifications->EnqueueLoadingNotification({}); }

    void OnMatchEventReadyToPlay(const Q7FeEventReadyToPlay&) {
        _playerSwapsHistory.clear();
        _notifications->EnqueueLoadingNotification({});
    }

    void OnTeamSwapPlayer(const Q7FeEventTeamEventSwapPlayer& event) {
        const auto playerOut = GetPlayer(event.IndexOfCurrentPlayerDbId);
        const auto playerIn = GetPlayer(event.IndexOfTargetPlayerDbId);
        if (playerOut && playerIn && _playerSwapsHistory.emplace(playerOut->Id, playerIn->Id).second)
            _notifications->EnqueueReplacementNotification({playerOut, playerIn, GetCrestCode(event.Side)},
                                                           _isNetworkDelayed);
    }

    void OnPlayerEventGoalEvent(const Q7FeEventPlayerEventGoalEvent& event) {
        if (const auto scorer = GetPlayer(event.IndexOfPlayerDbId))
            _notifications->EnqueueGoalNotification({event.Second, scorer, GetCrestCode(event.Side), event.IsOwnGoal},
                                                    _isNetworkDelayed);
    }

    void OnExtraMinutes(const Q7FeEventMatchEventExtraMinutes& event) {
        if (event.Minutes > 0)
            Comment({"M_MANAGER_BE_CAST_INJURYTIME", 5, Priority::Normal, {event.Minutes}});
    }

    void OnSetPlayReady(const Q7FeEventTeamEventSetPlayReady& event) {
        if (!SetPlayComments.contains(event.SetPlayType))
            return;
        // "Home" means the user's side, wherever he plays.
        const std::string side = LocalizeKey(IsOurs(event.Side) ? "M_MANAGER_BE_CAST_HOME" : "M_MANAGER_BE_CAST_AWAY");
        Comment({SetPlayComments.at(event.SetPlayType), 5, Priority::SetPlay, {side}});
    }

    void OnPlayerEventFoul(const Q7FeEventPlayerEventFoulType& event) {
        const auto comment = [&](const char* keyPrefix, Priority priority) {
            CommentOnPlayer({keyPrefix, 10, priority}, event.IndexOfPlayerDbId);
        };
        switch (static_cast<FoulType>(event.Value)) {
        case FoulType::None:
        case FoulType::NoBooking:
            return;
        case FoulType::Warning:
        case FoulType::HandBall:
        case FoulType::ProhibitedTouch:
            return comment("M_MANAGER_BE_CAST_FOUL", Priority::Foul);
        case FoulType::YellowCard:
            return comment("M_MANAGER_BE_CAST_YELLOW_CARD", Priority::YellowCard);
        case FoulType::SecondYellow:
        case FoulType::RedCard:
            return comment("M_MANAGER_BE_CAST_RED_CARD", Priority::RedCard);
        }
        // Logged, not thrown: the handler runs inside the relay's event dispatch, which must go on to the next event.
        Loggers::DefaultLogger.LogError("Unknown foul type: " + std::to_string(event.Value));
    }

    Task<> CommentOnPlayer(TopNotice comment, int playerIndex) {
        const auto player = GetPlayer(playerIndex);
        if (!player)
            co_return;
        const auto name = co_await _localization->GetPlayerShortName(static_cast<int>(player->Id));
        comment.Bindings = {name.value_or("")};
        Comment(std::move(comment));
    }

    void Comment(TopNotice comment) const {
        if (!_isFullTime)
            _notifications->EnqueueTopNotification(std::move(comment), _isNetworkDelayed);
    }

    static bool IsOurs(int side) { return side == GetState<MatchDerivativeState>().TeamSide; }

    /// The index tells the player's side, which for an own goal is not the event's. Null for an unknown index, and
    /// when there is no match.
    static Ref<PlayerExpanded> GetPlayer(int playerIndex) {
        const auto& players = GetState<MatchupPlayersState>();
        if (!GetState<MatchupState>().CurrentMatch || !players.PlayerIndexMap.contains(playerIndex))
            return nullptr;
        const int side = playerIndex / MatchupConstants::MaxPlayersCount;
        return players.FindPlayer(IsOurs(side), players.PlayerIndexMap.at(playerIndex));
    }

    static std::int64_t GetCrestCode(int side) {
        const auto& match = GetState<MatchupState>().CurrentMatch;
        return (side == MatchupConstants::HomeSide ? match->Home : match->Away)->Crestcode;
    }

    Bound<ManagerModeMatchNotifications> _notifications{this, "notifications"};
    Core::Inject<ManagerModeLoop> _managerMode;
    Core::Inject<Localization> _localization;

    std::vector<Subscription> _feed;
    /// A new link has yet to announce the half in play.
    bool _currentHalfNotified = false;
    bool _isNetworkDelayed = true;
    bool _isFullTime = false;
    std::optional<int> _lastClock;
    /// The last total announced, by statistic and player index. Keyed by the index rather than the short name, so
    /// that two players who share a short name each have their own totals, and a player's first event is counted
    /// even while his name is still being looked up.
    std::map<std::pair<Q7FeEventTypes, int>, int> _playersTypeValues;
    std::set<std::pair<std::int64_t, std::int64_t>> _playerSwapsHistory;
};
VEXO_COMPONENT(ManagerModeMatchNotificationsRelay)

} // namespace
} // namespace VEXO::Game::UI
