#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/PopupManager.h"
#include "Core/UI/ScreenManager.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Pointer.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/RosterUpdatePopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/ManagerSelection/ManagerSelectionActions.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Roster.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"
#include "tests/Support/ShortMatches.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cmath>
#include <deque>
#include <map>
#include <ranges>
#include <set>

namespace VEXO::Tests {
namespace {

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? Strings::ParseInt(value) : fallback;
}

Vector2 CenterOf(const Node& node) {
    return node.Rect().WorldBounds().Center();
}

void CollectControls(const Node& node, std::vector<Node>& controls) {
    using enum PointerEventType;
    if (!node.IsActiveSelf())
        return;
    if (node.Has("interactable") || node.HandlesPointer(Down) || node.HandlesPointer(Click))
        controls.push_back(node);
    for (const Node& child : node.Children())
        CollectControls(child, controls);
}

Node TopHitOn(const Node& control) {
    const Vector2 center = CenterOf(control);
    if (!Node::Canvas().Rect().WorldBounds().Contains(center))
        return {};
    const std::vector<Node> hits = HitsAt(center);
    return hits.empty() ? Node() : hits.front();
}

/// The management screen's buttons to the economy's screens that lie deepest, and where each leads.
constexpr std::pair<const char*, const char*> Errands[] = {
    {"tradeButton", Game::ScreenNames::TradeScoutScreen},
    {"agentButton", Game::ScreenNames::AgentSystemQuestListScreen},
    {"coachButton", Game::ScreenNames::TrainingCoachScreen},
    {"craftButton", Game::ScreenNames::CraftingPreparationScreen},
};

/// Where the economy's features open, and where their deals are made.
constexpr const char* EconomyScreens[] = {
    Game::ScreenNames::ShopScreen,
    "ShopPurchasePopup",
    Game::ScreenNames::TransferMarketScreen,
    Game::ScreenNames::ItemScreen,
    "InboxReceivePopup",
    Game::ScreenNames::CraftingPreparationScreen,
    Game::ScreenNames::AgentSystemQuestListScreen,
    Game::ScreenNames::TrainingCoachScreen,
    Game::ScreenNames::TradeScoutScreen,
    Game::ScreenNames::UserInfoScreen,
    "SettingsPopup",
    "CouponPopup",
};

/// Taps, drags, types and presses back at random while the server misbehaves. The game may complain, but it must not
/// throw, and afterwards the back key and a healthy server must lead home.
///
///     VEXO_MONKEY_SEED=7 VEXO_MONKEY_INPUTS=20000 build/check/vexo-tests --gtest_filter='Monkey*'
class Monkey : public Journey {
protected:
    void Arrive() {
        _matches.emplace(LocalServer, MatchLength);
        _user = EnterHub(Member);
    }

    void Act() {
        const double roll = _dice.Value();
        if (Input::IsEditingText() && _dice.Chance(0.6))
            TypeSomething();
        else if (roll < 0.74)
            TapSomewhere();
        else if (roll < 0.88)
            Swipe();
        else if (roll < 0.95)
            Window.PressKey(Stage::Key::Back);
        else
            Skip(TimeSpan::FromSeconds(_dice.Range(0.0, 4.0)));
        Frames(_dice.Range(1, 4));
    }

    /// What may befall a player at any moment, and bring up screens that no button leads to.
    void UpsetTheWorld() {
        const int change = _dice.Range(0, 8);
        _faults.push_back({fmt::format("world change {}", change), LocalServer.Requests().size(), false});
        switch (change) {
        case 0:
            _matches.reset();
            LocalServer.Restart();
            _matches.emplace(LocalServer, MatchLength);
            return;
        case 1:
            return CountMatchesPlayedElsewhere();
        case 2:
            AdvanceToNextSeason(LocalServer);
            return;
        case 3:
            return LocalServer.Edit(_user.Id, &Sandbox::Account::RevokeTokens);
        case 4:
            return RestartIntoTheRosterUpdate();
        case 5:
            return RestartAs(Member + _dice.Range(1, 3));
        default:
            return RestartAs(Member);
        }
    }

    /// Five ranked results counted on the server, as when the account plays on another device. A cycle that they end
    /// pays BP, which no reply to this client carries: the server tells no client of what another did, so the player
    /// comes back to this one by starting it again.
    void CountMatchesPlayedElsewhere() {
        SeedMatches(LocalServer, _user, "WWDWL");
        RestartAs(Member);
    }

    /// A new season that the account has not yet seen leads first through a wizard of several steps.
    void RestartIntoTheRosterUpdate() {
        LocalServer.Edit(_user.Id, &Sandbox::Roster::Outdate);
        RestartAs(Member);
    }

    /// A new season, from its start to the national team's choice of its crest, kits and manager.
    void EnterTheNationalTeamsSelection() {
        using namespace Game::ScreenNames;
        RestartIntoTheRosterUpdate();
        WaitForScreen(RosterUpdatePlayerScreen);
        WaitForText("100%");
        Tap("nextStepButton");
        WaitForScreen(RosterUpdateNationalTeamScreen);
        Tap("nextStepButton");
        WaitForScreen(RosterUpdateNationalTeamSelectionScreen);
    }

    /// Entries 1 to `count` of the list on display, and then the button that saves them.
    void ChooseAndSelect(const std::string& list, int count) {
        const auto scroll = Find(list).GetComponent<Game::UI::BaseAdaptiveScroll>();
        for (int entry = 1; entry <= count; ++entry) {
            if (!RunUntil([&] { return scroll->GetCreatedItems().contains(entry); }))
                Fail(fmt::format("'{}' has no entry {}", list, entry));
            Tap(scroll->GetCreatedItems().at(entry)->GetNode());
        }
        Tap("selectButton");
    }

    void BreakTheNextRequest() {
        const int fault = _dice.Range(0, 8);
        _faults.push_back({FaultNames[std::min(fault, 6)], LocalServer.Requests().size(), true});
        switch (fault) {
        case 0:
            return LocalServer.Refuse(AnyRoute, Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_BP), 1);
        case 1:
            return LocalServer.Drop(AnyRoute, 1);
        case 2:
            return LocalServer.DropAnswer(AnyRoute, 1);
        case 3:
            return LocalServer.Answer(AnyRoute, {.Body = "<html>Please hold</html>"}, 1);
        case 4:
            return LocalServer.Answer(AnyRoute, {.Status = 503, .Body = "{"}, 1);
        case 5:
            return LocalServer.Answer(AnyRoute, {.Body = ""}, 1);
        default:
            return StallForAWhile();
        }
    }

    /// Whether the game is where a player starts from, and takes input.
    bool IsHome() const {
        using namespace Game::ScreenNames;
        static const std::set<std::string> homes = {LoginScreenKalvor, GameModeSelectionScreen, FantasyTeamMainScreen,
                                                    ClubTeamMainScreen};
        return homes.contains(Screens().GetTopScreenName()) && IsReadyForInput();
    }

    /// Back, and where that leads nowhere the taps a player would make, for at most `steps` steps.
    void FindTheWayHome(int steps = 150) {
        LocalServer.Heal();
        // A restart on the way makes the screens anew.
        const auto depth = [] { return static_cast<Core::UI::ScreenManager&>(Screens()).HistoryDepth(); };
        // How many steps back lie between the game and the start of its history, the open popups among them.
        const auto distance = [&depth] {
            return depth() + Core::ServiceLocator::Get<Core::UI::PopupManager>().OpenNames().size();
        };
        std::size_t closest = depth();
        std::deque<std::string> way;
        bool backLedCloser = false;
        for (int attempt = 0, sinceCloser = 0; attempt < steps && !IsHome(); ++attempt) {
            const std::string before = Screens().GetTopScreenName();
            std::string step = before;
            // The new season's wizard is left by its end: the back key on its steps asks whether to quit, and
            // quitting leads through the start into the same step again. A player goes on through it.
            if (IsInTheSeasonsWizard()) {
                for (int input = 0; input < 3 && IsInTheSeasonsWizard(); ++input) {
                    step += " > " + GoOnThroughTheWizard();
                    Linger();
                }
                way.push_back(std::move(step));
                if (way.size() > TrailLength)
                    way.pop_front();
                // Its end clears the history: the way goes on from there afresh.
                sinceCloser = 0;
                closest = depth();
                continue;
            }
            // A screen that the back key cannot leave is left by its own buttons, which the back key would only put
            // off, and so is a popup that ignores the key. Once the history is shorter than it has been on this way,
            // the back key leads again: ten presses spent under such a popup must not leave the rest to chance. A
            // back that has just led closer is followed by another there too.
            const bool isHeldByItsButtons = sinceCloser >= 10;
            const bool pressesBack = !isHeldByItsButtons || backLedCloser || _dice.Chance(0.3);
            backLedCloser = false;
            const std::size_t from = distance();
            if (pressesBack) {
                Window.PressKey(Stage::Key::Back);
                Linger();
                step += " < back: " + Screens().GetTopScreenName();
                // Quitting leads to the start, and from there into a wizard that is not over, again: the key that
                // asked the question answers it.
                if (AsksWhetherToQuit()) {
                    Window.PressKey(Stage::Key::Back);
                    Linger();
                    step += " < back: " + Screens().GetTopScreenName();
                }
                backLedCloser = distance() < from;
            }
            // A notice, a result or a wizard may insist on its own buttons, and a question on an answer. A tap after a
            // back that led closer would only lead again into where that back came from: the next back goes on.
            const bool isHeld = !backLedCloser && (Screens().GetTopScreenName() == before || isHeldByItsButtons);
            // A popup that the back key leaves where it was is left by its close button, as a player leaves it, before
            // any tap that leads on: the top-up's packs, for one, open the platform's payment sheet, which the back key
            // closes again, and the monkey would go back and forth between them.
            bool isClosing =
                isHeld && distance() == from && Screens().GetTopScreenName() == before && Screens().IsAnyPopupOpened();
            for (int input = 0; isHeld && input < 3 && !IsHome(); ++input) {
                if (std::exchange(isClosing, false) && TapClose(step))
                    continue;
                if (Input::IsEditingText() && _dice.Chance(0.6))
                    TypeSomething();
                else if (!isHeldByItsButtons || !TapOnward())
                    TapSomewhere();
                Linger();
            }
            way.push_back(std::move(step));
            if (way.size() > TrailLength)
                way.pop_front();
            sinceCloser = depth() < closest ? 0 : sinceCloser + 1;
            closest = std::min(closest, depth());
        }
        if (!IsHome()) {
            // What held it there: a change of screen that never ended, the loading overlay, or the screen itself.
            const bool isOverlaid =
                Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive().Value();
            const bool isChanging = !static_cast<Core::UI::ScreenManager&>(Screens()).IsIdle();
            Complain(fmt::format("Stuck{}{}. {} Its last steps home: {}; {} screens left to go back through.",
                                 isChanging ? ", the screens changing" : "",
                                 isOverlaid ? ", under the loading overlay" : "", WhatHoldsInput(),
                                 fmt::join(way, " > "), depth()));
        }
    }

    static bool IsInTheSeasonsWizard() {
        return std::ranges::any_of(Screens().CurrentSlices(),
                                   [](const std::string& slice) { return slice.starts_with("RosterUpdate"); });
    }

    /// One input on the way through the wizard, and what it went to. The question whether to quit is taken back. A
    /// popup over a step is answered by the first entry of its list, where a filter's "All" lies, which widens a list
    /// that the filters have emptied, else by its button, else by its other controls or the back key. On a step: the
    /// button that leads on once it can, and until then one of the step's entries, or another of its controls, a
    /// filter or a tab, when it lists none.
    std::string GoOnThroughTheWizard() {
        if (AsksWhetherToQuit()) {
            Window.PressKey(Stage::Key::Back);
            return "back";
        }
        const auto usable = [](std::vector<Node> nodes) {
            std::erase_if(nodes, [](const Node& node) {
                const Node reached = TopHitOn(node);
                return !reached || !reached.IsInside(node) ||
                       (node.Has("interactable") && !node.Get("interactable").ToBool());
            });
            return nodes;
        };
        std::vector<Node> controls;
        CollectControls(Node::Canvas(), controls);
        controls = usable(std::move(controls));
        const bool isPopupOnTop = Screens().IsAnyPopupOpened();
        std::vector<Node> entries;
        CollectEntries(Node::Canvas(), entries, /*firstOnly=*/isPopupOnTop);
        entries = usable(std::move(entries));

        const auto onward =
            std::ranges::find_if(controls, [](const Node& control) { return OnwardButtons.contains(control.Name()); });
        if (isPopupOnTop && !entries.empty())
            return TapOn(entries.front());
        // Now and then another choice, in case the server refuses this one.
        if (onward != controls.end() && (isPopupOnTop || entries.empty() || _dice.Chance(0.8)))
            return TapOn(*onward);
        if (!entries.empty())
            return TapOn(_dice.Pick(entries));
        std::erase_if(controls, [](const Node& control) {
            return StepsBack.contains(control.Name()) || OnwardButtons.contains(control.Name());
        });
        if (controls.empty() || (isPopupOnTop && _dice.Chance(0.5))) {
            Window.PressKey(Stage::Key::Back);
            return "back";
        }
        return TapOn(_dice.Pick(controls));
    }

    static bool AsksWhetherToQuit() {
        const auto question = Screens().OpenConfig<Game::GenericInfoPopupConfig>();
        return question && question->PopupDescription == "$M_MAIN_QUIT_DESCRIPTION";
    }

    /// The popups still open, whether navigation is blocked, where back leads, and what a finger reaches instead of
    /// each control that it cannot reach, by the slice that holds it: what covers them all names itself there.
    static std::string WhatHoldsInput() {
        const auto popups = Core::ServiceLocator::Get<Core::UI::PopupManager>().OpenNames();
        std::vector<Node> controls;
        CollectControls(Node::Canvas(), controls);
        std::map<std::string, int> covers;
        int reached = 0;
        for (const Node& control : controls) {
            const Node hit = TopHitOn(control);
            if (hit && hit.IsInside(control))
                ++reached;
            else
                ++covers[hit ? SliceOf(hit) + "/" + hit.Name() : std::string("nothing")];
        }
        std::vector<std::string> covering;
        for (const auto& [cover, count] : covers)
            covering.push_back(fmt::format("{} over {}", cover, count));
        const auto& screens = static_cast<const Core::UI::ScreenManager&>(Screens());
        return fmt::format("Open popups: [{}]; navigation {}; history, nearest last: [{}]; {} of {} controls "
                           "reached; instead: [{}].",
                           fmt::join(popups, ", "), Screens().IsNavigationBlocked() ? "blocked" : "free",
                           fmt::join(screens.HistoryNames(), ", "), reached, controls.size(),
                           fmt::join(covering, ", "));
    }

    /// The name of the slice that holds the node: its ancestor just under the screens' root.
    static std::string SliceOf(Node node) {
        while (node.Parent() && node.Parent().Parent() && node.Parent().Name() != "Screens")
            node = node.Parent();
        return node.Name();
    }

    /// At rest, the client owns what the server says that the account owns, at the latest once its late reloads after
    /// an outcome it could not know have run.
    void CheckTheHoldings() {
        const auto& account = Stores().GetState<Game::AccountState>().Account.Get();
        if (!account || Screens().GetTopScreenName() == Game::ScreenNames::LoginScreenKalvor)
            return;
        // The client learns the server's clock from its replies, and asks for it once a minute when it asks nothing
        // else: when the season turns, what the server's clock made expire is dropped by the client's with that reply.
        const auto& clock = Stores().GetStore<Game::SyncTimeState::Store>();
        const bool isClockSet = RunUntil(
            [&] {
                return clock.IsReady() &&
                       std::abs(clock.SynchronizedDate().ToUnixMilliseconds() -
                                LocalServer.Now().ToUnixMilliseconds()) < ClockTolerance.WholeMilliseconds();
            },
            2_min);
        if (!isClockSet)
            Complain("The client's clock is not the server's.");
        std::string differences;
        const auto agree = [&] {
            differences = Holdings::Differences(Holdings::OnServer(LocalServer, account->Id), Holdings::OnClient());
            return differences.empty();
        };
        if (!RunUntil(agree, 45_s)) {
            // How long it lasts, and what was asked meanwhile, tells a lag from a loss.
            const std::size_t asked = LocalServer.Requests().size();
            const std::string first = differences;
            const bool isLate = RunUntil(agree, 5_min);
            Complain(fmt::format(
                "The client and the server disagree on what the account owns:\n{}\n{}\nThis round's "
                "faults: {}\nThis round's changes and reloads:\n  {}",
                first, isLate ? "They agreed again within five minutes more." : "Still after five minutes more.",
                fmt::join(FaultsOfTheRound(), "; "), fmt::join(ChangesOfTheRound(asked), "\n  ")));
        }
    }

    /// Each fault and world change of the round, with the request that a fault befell: the next to arrive.
    std::vector<std::string> FaultsOfTheRound() const {
        const auto requests = LocalServer.Requests();
        std::vector<std::string> lines;
        for (const RoundFault& fault : _faults) {
            if (!fault.BefallsTheNext)
                lines.push_back(fmt::format("{} after request {}", fault.What, fault.Asked));
            else if (fault.Asked < requests.size())
                lines.push_back(fmt::format("{} on request {} {} {}", fault.What, fault.Asked,
                                            requests[fault.Asked].Method, requests[fault.Asked].Target));
            else
                lines.push_back(fmt::format("{} on request {}, still to come", fault.What, fault.Asked));
        }
        return lines;
    }

    /// The requests of the round that may have changed something, and the reloads of the account, numbered.
    std::vector<std::string> ChangesOfTheRound(std::size_t askedBeforeTheWait) const {
        std::vector<std::string> lines;
        const auto requests = LocalServer.Requests();
        for (std::size_t index = 0; index < requests.size(); ++index) {
            const auto& request = requests[index];
            if (request.Method != "GET" || request.Path() == "/account")
                lines.push_back(fmt::format("{}{} {} {}", index, index >= askedBeforeTheWait ? " (waiting)" : "",
                                            request.Method, request.Target));
        }
        return lines;
    }

    /// Every account's books balance, and every change in them was made by a rule that may make it.
    void AuditTheBooks() {
        std::vector<std::string> faults;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& account : host.Accounts().All()) {
                for (std::string& fault : Sandbox::Ledger::Audit(account))
                    faults.push_back(account.Owner() + ": " + std::move(fault));
            }
        });
        for (const std::string& fault : faults) {
            if (_reported.insert(fault).second)
                Complain(fault);
        }
    }

    /// Fails on exceptions and on missing strings or art, excuses other complaints, and restarts a game that has quit.
    void Tidy() {
        for (const auto& [type, message] : std::vector(Logs())) {
            _recentLogs.push_back(message);
            if (_recentLogs.size() > LogLength)
                _recentLogs.pop_front();
            const bool isFault = type == LogType::Exception || Strings::Contains(message, "There is no ") ||
                                 Strings::Contains(message, ".qml");
            if (isFault && _reported.insert(message).second)
                Complain(message);
        }
        TakeLogs("");

        Visited.insert(Screens().GetTopScreenName());
        if (std::exchange(SimulatedDevice.QuitRequested, false))
            RestartAs(Member);
    }

    /// Goes from home the player's way to one of the economy's screens that lie deepest, first to one that the run has
    /// not reached yet, and goes on from there. Gives the button it took.
    std::string RunAnErrand() {
        std::vector<std::string> all;
        for (const auto& [button, screen] : Errands)
            all.emplace_back(button);
        const std::vector<std::string> unreached = UnreachedErrands();
        std::string button = _dice.Pick(unreached.empty() ? all : unreached);
        RunAnErrand(button);
        return button;
    }

    /// The buttons of the errands whose screens the run has not reached.
    std::vector<std::string> UnreachedErrands() const {
        std::vector<std::string> buttons;
        for (const auto& [button, screen] : Errands) {
            if (!Visited.contains(screen))
                buttons.emplace_back(button);
        }
        return buttons;
    }

    /// From home to the management screen, and on by the button of that name.
    void RunAnErrand(const std::string& button) {
        for (const std::string& name : {std::string("fantasyTeamButton"), std::string("managementTab"), button}) {
            TapNamed(name);
            Linger();
        }
    }

    bool Chance(double probability) { return _dice.Chance(probability); }

    /// As after a long run that has tapped the control often: its random taps reach it last of all.
    void WearOut(const std::string& screen, const std::string& control) { _uses[screen + "/" + control] = 1000; }

    /// Keeps the record of requests to one round, which a long run would otherwise grow without end.
    void ForgetTheRound() {
        LocalServer.ForgetRequests();
        _faults.clear();
    }

    /// Starts the game again, in a match of that length. False once the day's matches are used up.
    bool RejoinAMatch(TimeSpan length) {
        _matches.emplace(LocalServer, length);
        // A match that the monkey walked out of is still played to its end.
        for (int attempt = 0;; ++attempt) {
            try {
                _matches->Start(_user);
                break;
            } catch (const InvalidOperationError&) {
                if (attempt == 3)
                    return false;
                Skip(20_s);
            }
        }
        RestartAs(Member);
        return true;
    }

    std::set<std::string> Visited;

private:
    static constexpr std::string_view AnyRoute;
    static constexpr std::size_t TrailLength = 12;
    static constexpr std::size_t LogLength = 40;
    static constexpr std::int64_t Member = 1001;
    static constexpr TimeSpan MatchLength = 40_s;
    static constexpr TimeSpan ClockTolerance = 10_s;
    static inline const std::set<std::string> OnwardButtons = {"nextStepButton", "selectButton", "confirmButton",
                                                               "proceedButton"};
    static inline const std::set<std::string> StepsBack = {"previousButton", "backButton"};
    /// What a player taps to leave a popup, the button before the area around it.
    static constexpr const char* CloseButtons[] = {"closeButton", "closeArea"};
    static constexpr const char* FaultNames[] = {"refused",    "dropped", "answer lost", "HTML",
                                                 "broken 503", "empty",   "stalled"};
    static inline const std::vector<std::string> Texts = {"a",       "Rovers", "김민준", "' OR 1=1 --",
                                                          "<i>$KEY", "%_\\",   "0"};

    /// A member other than the seeded one is a newcomer at first.
    void RestartAs(std::int64_t member) {
        Quit();
        RememberMember(LocalServer, member);
        Launch();
        Remember("restart");
    }

    /// Frames are long, so that transitions are both interrupted and finished.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            if (!_isStalling)
                ASSERT_TRUE(WaitFor([] { return !FrameLoop::HasPendingWork(); }));
            Skip(70_ms);
        }
    }

    void Linger() {
        for (int step = 0; step < 3; ++step) {
            Skip(300_ms);
            Frames(1);
        }
        Tidy();
    }

    Vector2 AnyPoint() {
        const Vector2 size = Stage::CanvasSize();
        return {static_cast<float>(_dice.Value()) * size.X, static_cast<float>(_dice.Value()) * size.Y};
    }

    std::string NameOf(const Node& control) const { return Screens().GetTopScreenName() + "/" + control.Name(); }

    /// Mostly on a control, and of two the one that has been used less, which leads the monkey ever further in.
    Vector2 LikelyPoint() {
        std::vector<Node> controls;
        if (_dice.Chance(0.9))
            CollectControls(Node::Canvas(), controls);

        while (!controls.empty()) {
            const Node control = std::ranges::min({_dice.Pick(controls), _dice.Pick(controls)}, {},
                                                  [this](const Node& node) { return _uses[NameOf(node)]; });
            const Node reached = TopHitOn(control);
            if (reached && reached.IsInside(control)) {
                ++_uses[NameOf(control)];
                Remember(NameOf(control));
                return CenterOf(control);
            }
            // What lies before a control that is covered is most likely under the same popup.
            const auto missed = std::ranges::find(controls, control);
            const bool isUnderPopup =
                reached && !control.IsInside(reached) && reached.Rect().Height() >= Stage::CanvasSize().Y;
            controls.erase(isUnderPopup ? controls.begin() : missed, missed + 1);
        }
        return AnyPoint();
    }

    /// Taps the control of that name if a finger reaches it, once a few swipes have brought it in from beyond the
    /// screen's edge, or from under the bar along it, as a player would.
    void TapNamed(const std::string& name) {
        for (int swipe = 0; swipe <= 3; ++swipe) {
            std::vector<Node> controls;
            CollectControls(Node::Canvas(), controls);
            const auto control = std::ranges::find(controls, name, &Node::Name);
            if (control == controls.end())
                return;
            const Node reached = TopHitOn(*control);
            if (reached && reached.IsInside(*control)) {
                TapOn(*control);
                return;
            }
            // Towards the middle, where what covers it is no edge.
            const Vector2 middle = Stage::CanvasSize() * 0.5f;
            const float away = CenterOf(*control).Y - middle.Y;
            if (std::abs(away) < middle.Y * 0.6f)
                return;
            const Vector2 stroke{0, std::copysign(middle.Y * 0.4f, away)};
            Swipe(middle + stroke, middle - stroke);
            Linger();
        }
    }

    /// Taps a button that leads on, or half the time anything that can be chosen but a step back, and of that half
    /// the time the first entry of a list, where a filter's "All" lies, which widens a list that a filter has emptied;
    /// false when there is none.
    bool TapOnward() {
        const bool isButtonWanted = _dice.Chance(0.5);
        const bool isFirstEntryWanted = !isButtonWanted && _dice.Chance(0.5);
        std::vector<Node> controls;
        if (isFirstEntryWanted)
            CollectEntries(Node::Canvas(), controls, /*firstOnly=*/true);
        if (controls.empty())
            CollectControls(Node::Canvas(), controls);
        std::erase_if(controls, [&](const Node& control) {
            const Node reached = TopHitOn(control);
            return !reached || !reached.IsInside(control) || control.Name() == "previousButton" ||
                   OnwardButtons.contains(control.Name()) != isButtonWanted;
        });
        if (controls.empty())
            return false;
        TapOn(_dice.Pick(controls));
        return true;
    }

    /// Taps the close button of what lies on top, if a finger reaches one, and adds it to the step; false when none.
    bool TapClose(std::string& step) {
        std::vector<Node> controls;
        CollectControls(Node::Canvas(), controls);
        for (const char* name : CloseButtons) {
            const auto close = std::ranges::find_if(controls, [&](const Node& control) {
                const Node reached = TopHitOn(control);
                return control.Name() == name && reached && reached.IsInside(control);
            });
            if (close != controls.end()) {
                step += " > " + TapOn(*close);
                Linger();
                return true;
            }
        }
        return false;
    }

    /// The entries that the lists have made, or only the first of each.
    static void CollectEntries(const Node& node, std::vector<Node>& entries, bool firstOnly) {
        if (!node.IsActiveSelf())
            return;
        if (const auto list = node.GetComponent<Game::UI::BaseAdaptiveScroll>()) {
            for (const auto& [index, item] : list->GetCreatedItems()) {
                if (!firstOnly || index == 0)
                    entries.push_back(item->GetNode());
            }
        }
        for (const Node& child : node.Children())
            CollectEntries(child, entries, firstOnly);
    }

    /// What it tapped.
    std::string TapOn(const Node& control) {
        std::string name = NameOf(control);
        Remember(name);
        const Vector2 point = CenterOf(control);
        Window.PressPointer(point);
        Frames(1);
        Window.ReleasePointer(point);
        return name;
    }

    void TapSomewhere() {
        const Vector2 point = LikelyPoint();
        Window.PressPointer(point);
        Frames(1);
        Window.ReleasePointer(point);
    }

    void TypeSomething() {
        for (int erased = _dice.Range(0, 16); erased > 0; --erased)
            Window.PressKey(Stage::Key::Backspace);
        Window.TypeText(_dice.Pick(Texts));
        if (_dice.Chance(0.5))
            Window.PressKey(Stage::Key::Return);
    }

    void Swipe() {
        const Vector2 from = LikelyPoint();
        const Vector2 to = LikelyPoint();
        Swipe(from, to);
    }

    void Swipe(Vector2 from, Vector2 to) {
        Window.PressPointer(from);
        for (const float share : {0.1f, 0.4f, 0.8f, 1.0f}) {
            Frames(1);
            Window.MovePointer(Lerp(from, to, share));
        }
        Window.ReleasePointer(to);
    }

    /// The monkey goes on meanwhile. Then the answer comes after all, or the client gives up on it.
    void StallForAWhile() {
        _isStalling = true;
        LocalServer.Stall(AnyRoute, 1);
        for (int input = 0; input < 6; ++input)
            Act();
        if (_dice.Chance(0.5))
            Skip(31_s);
        LocalServer.Heal();
        _isStalling = false;
    }

    void Remember(std::string step) {
        _trail.push_back(std::move(step));
        if (_trail.size() > TrailLength)
            _trail.pop_front();
    }

    void Complain(const std::string& fault) {
        const std::string picture = fmt::format("Monkey-{}-{}", _seed, ++_complaints);
        Screenshot(picture);
        std::vector<std::string> requests;
        for (const auto& request : LocalServer.Requests() | std::views::reverse | std::views::take(TrailLength))
            requests.push_back(request.Method + " " + request.Target);
        ADD_FAILURE() << fmt::format(
            "{}\nOn {} ({}.png), by way of: {}\nLately logged:\n  {}\nLately asked, last first: {}", fault,
            Screens().GetTopScreenName(), picture, fmt::join(_trail, " > "), fmt::join(_recentLogs, "\n  "),
            fmt::join(requests, ", "));
    }

    const int _seed = Setting("VEXO_MONKEY_SEED", 1);
    Random _dice{static_cast<std::uint64_t>(_seed)};
    Sandbox::TestUser _user;
    std::optional<ShortMatches> _matches;
    bool _isStalling = false;
    int _complaints = 0;
    std::map<std::string, int> _uses;
    std::deque<std::string> _trail;
    std::deque<std::string> _recentLogs;
    std::set<std::string> _reported;
    struct RoundFault {
        std::string What;
        /// How many requests had arrived by then.
        std::size_t Asked;
        bool BefallsTheNext;
    };
    std::vector<RoundFault> _faults;
};

/// The back key cannot leave the wizard of a new season, and undoes its steps; the way home lies through its end.
TEST_F(Monkey, FindsItsWayHomeThroughTheWizardOfANewSeason) {
    Arrive();
    RestartIntoTheRosterUpdate();
    for (int input = 0; input < 30; ++input) {
        Act();
        Tidy();
    }
    FindTheWayHome();
}

/// A game that neither the back key nor a tap can move is stuck, and the monkey says so, with what holds it.
TEST_F(Monkey, CallsAGameThatNothingMovesStuck) {
    Arrive();
    Tap("managementTab");
    WaitForScreen(Game::ScreenNames::FantasyManagementScreen);
    Screens().BlockNavigation();
    testing::TestPartResultArray faults;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &faults);
        FindTheWayHome();
    }
    Screens().UnblockNavigation();
    ASSERT_EQ(faults.size(), 1);
    EXPECT_THAT(faults.GetTestPartResult(0).message(),
                testing::AllOf(testing::HasSubstr("Stuck."), testing::HasSubstr("navigation blocked")));
}

/// Three times five results: the placement, and a cycle that ends and pays for its division.
TEST_F(Monkey, MatchesPlayedElsewhereAreShownAtTheNextStart) {
    Arrive();
    const std::string accountId = Stores().GetState<Game::AccountState>().Account.Get()->Id;
    const auto before = Holdings::OnServer(LocalServer, accountId).Balances;
    for (int round = 0; round < 3; ++round)
        CountMatchesPlayedElsewhere();
    ASSERT_NE(Holdings::OnServer(LocalServer, accountId).Balances, before);
    FindTheWayHome();
    CheckTheHoldings();
}

/// Filters that leave the wizard's step of the manager nobody to choose are widened again by their first entry, "All".
TEST_F(Monkey, FindsItsWayHomeFromTheWizardsManagerStepUnderFiltersThatLeaveNobody) {
    Arrive();
    EnterTheNationalTeamsSelection();
    ChooseAndSelect("grid", 1);
    ChooseAndSelect("grid", 3);
    Find("managerPanel");
    const auto& managers = Stores().GetState<Game::ManagersState>();
    const auto choose = [](auto action, std::int64_t id) {
        action.SelectedFilterId = id;
        Stores().Dispatch(action);
    };
    for (const auto& [nation, leagues] : managers.Filters.NationToLeagueFilterIds) {
        choose(Game::ManagerSelectionNationFilterSelectedAction{}, nation);
        for (const auto& [ability, key] : managers.AbilityIdToLocalizationKey) {
            choose(Game::ManagerSelectionAbilityFilterSelectedAction{}, ability);
            if (Game::ManagerSelectionSelectors::SelectFilteredManagers(Stores()).empty())
                break;
        }
        if (Game::ManagerSelectionSelectors::SelectFilteredManagers(Stores()).empty())
            break;
    }
    ASSERT_TRUE(Game::ManagerSelectionSelectors::SelectFilteredManagers(Stores()).empty());
    FindTheWayHome();
}

/// The top-up takes no back key, and its packs open the platform's payment sheet, which the back key closes again: a
/// player leaves it by its close button, and so does the monkey, at once.
TEST_F(Monkey, LeavesTheTopUpByItsCloseButton) {
    Arrive();
    WearOut(Game::ScreenNames::CurrencyChargePopup, "closeButton");
    Tap("addCurrencyButton");
    WaitForScreen(Game::ScreenNames::CurrencyChargePopup);
    ASSERT_TRUE(RunUntil([&] { return IsShown("grid/product9002"); }));
    Tap("grid/product9002");
    Find("PlatformPaymentSheet");
    FindTheWayHome(/*steps=*/3);
}

/// The national team's question whether all is right is answered on the way home, which goes on to the wizard's end:
/// the back key would decline it, leave the selection, whose crest, kits and manager would then be saved again, and
/// ask whether to quit, which leads at the next start into the same step.
TEST_F(Monkey, GoesOnThroughTheWizardOfANewSeasonWithoutUndoingItsSteps) {
    Arrive();
    EnterTheNationalTeamsSelection();
    ChooseAndSelect("grid", 1);
    ChooseAndSelect("grid", 3);
    ChooseAndSelect("managerPanel/list", 1);
    WaitForScreen(Game::RosterUpdateNationalTeamConfirmationPopupConfig::PopupName);
    const auto saves = [this] {
        return LocalServer.Requests("POST /team/crestcode").size() +
               LocalServer.Requests("POST /team/jerseycode").size() +
               LocalServer.Requests("POST /team/managerid").size();
    };
    const std::size_t savesBefore = saves();
    FindTheWayHome();
    EXPECT_EQ(saves(), savesBefore);
    EXPECT_EQ(LocalServer.Requests("PUT /team/groupranked/confirm").size(), 1);
}

/// The errands lead to buttons further down the management screen than a finger reaches from the start, and as many
/// errands as there are buttons reach every one: a long run that left one to chance could miss it.
TEST_F(Monkey, ReachesEachErrandsButtonOnTheManagementScreen) {
    Arrive();
    for (std::size_t errand = 0; errand < std::size(Errands); ++errand) {
        const std::string button = RunAnErrand();
        SCOPED_TRACE(button);
        WaitForScreen(std::ranges::find(Errands, button, [](const auto& entry) { return entry.first; })->second);
        Tidy();
        FindTheWayHome();
    }
    for (const auto& [button, screen] : Errands)
        EXPECT_TRUE(Visited.contains(screen)) << screen;
}

/// The agents' first materials last sixty days, which the season's turns pass: the server no longer counts them, and
/// the client drops them by its own clock as its inventory shows them.
TEST_F(Monkey, ItemsThatExpireAsTheSeasonsTurnCountOnNeitherSide) {
    Arrive();
    const std::string accountId = Stores().GetState<Game::AccountState>().Account.Get()->Id;
    Tap("managementTab");
    Tap("agentButton");
    WaitForScreen(Game::ScreenNames::AgentSystemQuestListScreen);
    constexpr std::int64_t BronzeBpCard = 100300001;
    ASSERT_TRUE(RunUntil([&] { return Holdings::OnServer(LocalServer, accountId).Items[BronzeBpCard] > 25; }))
        << "on " << Screens().GetTopScreenName();
    FindTheWayHome();
    CheckTheHoldings();
    const auto before = Holdings::OnServer(LocalServer, accountId).Items;
    // Three turns pass sixty days unless they begin late on a month's last day; then a fourth does.
    const DateTime given = LocalServer.Now();
    for (int season = 0; season < 3 || LocalServer.Now() < given.AddDays(60); ++season)
        AdvanceToNextSeason(LocalServer);
    const auto after = Holdings::OnServer(LocalServer, accountId).Items;
    ASSERT_NE(after, before);
    CheckTheHoldings();
    Tap("itemTab");
    WaitForScreen(Game::ScreenNames::ItemScreen);
    EXPECT_TRUE(RunUntil([&] { return HeldCount(BronzeBpCard) == after.at(BronzeBpCard); }));
}

TEST_F(Monkey, NothingItDoesBreaksTheGame) {
    constexpr int InputsPerOuting = 250;
    const int inputs = Setting("VEXO_MONKEY_INPUTS", InputsPerOuting);
    Arrive();
    for (int input = 1; input <= inputs; ++input) {
        if (Chance(0.01))
            BreakTheNextRequest();
        if (input > InputsPerOuting && Chance(0.002))
            UpsetTheWorld();
        Act();
        Tidy();
        if (input % InputsPerOuting == 0 || input == inputs) {
            FindTheWayHome();
            CheckTheHoldings();
            AuditTheBooks();
            ForgetTheRound();
            const auto economy =
                std::ranges::count_if(EconomyScreens, [&](const char* name) { return Visited.contains(name); });
            fmt::print("{} inputs reached {} screens, {} of the economy's {}\n", input, Visited.size(), economy,
                       std::size(EconomyScreens));
            std::fflush(stdout);
            // Random taps seldom reach the screens of the errands: a run goes to each of them before it leaves them
            // to chance.
            if (!UnreachedErrands().empty() || Chance(0.3))
                RunAnErrand();
        }
    }
    fmt::print("{}\n", fmt::join(Visited, " "));
    // A long run that never reached a part of the economy has not tried it.
    if (inputs >= 5000) {
        for (const char* screen : EconomyScreens)
            EXPECT_TRUE(Visited.contains(screen)) << screen;
    }
}

/// The end of a match is where the HUD, its popups, the relay and the result screens all change hands at once.
TEST_F(Monkey, NothingDoneOnTheHudAsAMatchEndsBreaksTheGame) {
    constexpr int InputsAfterTheResults = 40;
    const int matches = Setting("VEXO_MONKEY_MATCHES", 1);
    Arrive();
    for (int match = 1; match <= matches; ++match) {
        if (!RejoinAMatch(20_s)) {
            fmt::print("the day's matches are used up after {}\n", match - 1);
            break;
        }
        ASSERT_TRUE(
            RunUntil([] { return Screens().GetTopScreenName() == Game::ScreenNames::RankedManagerHudScreen; }, 1_min));
        int inputsLeft = InputsAfterTheResults;
        for (int input = 0; input < 1000 && inputsLeft > 0; ++input) {
            Act();
            Tidy();
            if (Visited.contains(Game::ScreenNames::MatchFactsAndRewardsScreen) ||
                Screens().GetTopScreenName() != Game::ScreenNames::RankedManagerHudScreen)
                --inputsLeft;
        }
        FindTheWayHome();
        Visited.erase(Game::ScreenNames::MatchFactsAndRewardsScreen);
        fmt::print("match {} done\n", match);
        std::fflush(stdout);
    }
}

} // namespace
} // namespace VEXO::Tests
