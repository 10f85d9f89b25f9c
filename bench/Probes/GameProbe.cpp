// vexo-probe MODE: the game as a process, in a window, on the real clock, for what the benchmarks cannot see.
//
//   first-frame      writes the time of the game's first frame ("first_frame_us N", as vexo-bare-window), that of the
//                    first frame that shows the splash ("splash_frame_us N"), and ends; it fails when the splash
//                    does not open
//   hub SECONDS      signs in to the fantasy team's main screen, waits there, and writes the share of one core that
//                    the client used over SECONDS ("idle_percent N"), and its peak memory ("peak_kb N"); it leaves the
//                    window to whoever plays in it meanwhile, and tells of every frame whose main thread worked over
//                    50 ms, on the standard error ("slow_frame TOP_SCREEN MAIN_CPU_MS INTERVAL_MS END_S")
//   match SECONDS    boots into a live match, watches it for SECONDS and writes the client's peak memory, the number
//                    of frames, the median and 99th percentile of the main thread's work per frame, painting included
//                    ("median_frame_ms N", "p99_frame_ms N"), the 99th percentile of the time from one frame to the
//                    next ("p99_interval_ms N"), and the share of one core that the whole client used, all its threads
//                    together ("cpu_percent N")
//   screens ROUNDS   signs in to the fantasy team's main screen and opens from there each screen that the benchmarks
//                    open (or those named in VEXO_PROBE_SCREENS, comma-separated), ROUNDS times, and writes for each
//                    the longest time from one frame to the next while it opens and settles, in wall time with painting
//                    (less any rest that the loop took once nothing moved) ("screen_ms NAME FIRST AGAIN"; AGAIN is the
//                    longest of the later rounds), and what that longest
//                    interval held: the main thread's CPU time and the render thread's painting in it, and when it
//                    ended on the steady clock, in s, to find it in a profile ("screen_frame NAME ROUND INTERVAL_MS
//                    MAIN_CPU_MS PAINT_MS END_S"); with VEXO_PROBE_EVERY_FRAME set, the same for every frame of every
//                    opening, on the standard error ("frame NAME ROUND INTERVAL_MS MAIN_CPU_MS PAINT_MS END_S"); with
//                    VEXO_PROBE_PICTURES=FOLDER, it saves there a picture of each opening with its entrance held a
//                    fifth of its way (NAME-ROUND-entering.png) and one once it has settled (NAME-ROUND.png), which
//                    upsets the timing of those frames
//   economy-hub SECONDS, economy-match SECONDS
//                    as hub and match, after opening each of the economy's screens from the hub once; the match is
//                    then found through the ranked matchmaking, as a player finds it
//   crafting ROUNDS  signs in, opens crafting's preparation, and ROUNDS times opens the target's choice, makes another
//                    card the target, opens the materials' choice and closes it, and writes for each of the four the
//                    longest interval between two frames as "screens" does ("crafting_ms NAME FIRST AGAIN" and
//                    "crafting_frame NAME ROUND INTERVAL_MS MAIN_CPU_MS PAINT_MS END_S")
//   release ROUNDS   signs in, opens the player list, and ROUNDS times opens the release list over it with a card of
//                    the reserve, as the card's information asks for it, and closes it; writes the longest intervals
//                    as crafting does ("release_ms release_list FIRST AGAIN" and "release_frame ..."); with
//                    VEXO_PROBE_PICTURES=FOLDER, pictures of each opening as "screens" takes them
//   market ROUNDS    signs in and ROUNDS times goes to the market by the bottom menu, opens the sale popup from the
//                    first card of its own cards' reserve, closes it and goes home by the bottom menu; writes the
//                    longest intervals of the market's opening, the popup's and the return home as crafting does
//                    ("market_ms NAME FIRST AGAIN" and "market_frame ...")
//   bulk-sale ROUNDS signs in, goes to the market's own cards' reserve and ROUNDS times opens the sale popup from its
//                    first card, opens its bulk tab and waits for its rows, and closes the popup; writes the longest
//                    intervals from the tap on the sale button until the rows have come and settled as crafting does
//                    ("bulk_ms bulk_tab FIRST AGAIN" and "bulk_frame ..."), and the wait from that tap until the rows
//                    are in, in wall time ("bulk_wait_ms ROUND MS")
//   full-time SEED   boots into a live match of 15 s on the way to a new level, plays it as a manager does (a
//                    substitution, the mentality twice, the match facts open at the final whistle), follows the
//                    results to the placement dashboard and writes "full_time_ok"; the sandbox's dice start at SEED
//   after-match ROUNDS
//                    plays such a match as full-time does, with the dice at 1, goes home from the placement dashboard
//                    and tours the screens as "screens" does; the return home is timed as "home" in "screen_frame"
//
// For every mode but first-frame this process hosts a sandbox with an account that owns 1,000 cards besides its squads,
// 2,000 items and 200 open orders (on a transfer list that holds 200 in this world), and
// starts the client as a process of its own, so that its figures leave the server out. With VEXO_PROBE_DELAY_MS=N the
// client reaches the sandbox's REST through a proxy that holds each byte N ms on its way in either direction. Where
// there is a display the client opens a real window with the renderer that it would choose by itself; elsewhere it runs
// off screen, as the tests do. Words after "--" go before the client's command: `vexo-probe match 60 -- heaptrack`
// profiles its memory.

#include "App/Application.h"
#include "Core/Rest/RestProvider.h"
#include "Core/Store/StoreRegistry.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/ScreenManager.h"
#include "Core/UI/Slice.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Platform.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Scene/Widgets.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Navigation/MatchPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Api.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Crafting/HalfPopups/CraftingTargetPlayerListItem.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/FieldGrid.h"
#include "bench/BigAccount.h"
#include "bench/DelayingProxy.h"
#include "bench/Probes/Measures.h"
#include "bench/TouredScreens.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"
#include "tests/Support/ShortMatches.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace VEXO;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto Usage = "Usage: vexo-probe first-frame | MODE SECONDS [-- WRAPPER...]; MODE is hub, match, screens, "
                       "crafting, release, market, bulk-sale, economy-hub, economy-match, full-time, after-match or "
                       "trades\n";
const std::vector<std::string> Modes = {"hub",           "match",     "screens",     "crafting",
                                        "release",       "market",    "bulk-sale",   "economy-hub",
                                        "economy-match", "full-time", "after-match", "trades"};

/// Whether the mode begins with a short match played to its end.
bool PlaysToFullTime(const std::string& mode) {
    return mode == "full-time" || mode == "after-match";
}
/// Long enough for any boot on a loaded machine.
constexpr std::chrono::seconds Patience{120};
/// After the hub has opened, for its pictures and first refreshes to settle.
constexpr std::chrono::seconds Settling{5};

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

[[noreturn]] void Finish(int status, const std::string& report) {
    std::fputs(report.c_str(), status == 0 ? stdout : stderr);
    std::fflush(nullptr);
    ::_exit(status);
}

/// Whether no change of screen is under way and nothing covers the screen on top.
bool IsSettled() {
    auto& screens = static_cast<Core::UI::ScreenManager&>(Core::ServiceLocator::Get<Core::UI::IScreenManager>());
    return screens.IsIdle() && !Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive().Value();
}

bool IsOnTop(const std::string& name) {
    return Core::ServiceLocator::IsRegistered<Core::UI::IScreenManager>() &&
           Core::ServiceLocator::Get<Core::UI::IScreenManager>().GetTopScreenName() == name && IsSettled();
}

bool IsOpen(const Bench::TouredScreen& screen) {
    return Core::ServiceLocator::IsRegistered<Core::UI::IScreenManager>() && screen.IsOpen() && IsSettled();
}

/// The toured screens, or those of them that VEXO_PROBE_SCREENS names, to look at a few closely.
std::vector<Bench::TouredScreen> ScreensToTour() {
    const char* chosen = std::getenv("VEXO_PROBE_SCREENS");
    std::vector<Bench::TouredScreen> screens;
    for (const Bench::TouredScreen& screen : Bench::TouredScreens) {
        if (!chosen || !*chosen || ("," + std::string(chosen) + ",").find("," + screen.Name + ",") != std::string::npos)
            screens.push_back(screen);
    }
    if (screens.empty())
        Finish(2, "vexo-probe: VEXO_PROBE_SCREENS names no toured screen\n");
    return screens;
}

/// Where the screens' pictures go, or empty.
const std::string& PicturesFolder() {
    static const std::string folder = [] {
        const char* chosen = std::getenv("VEXO_PROBE_PICTURES");
        return std::string(chosen ? chosen : "");
    }();
    return folder;
}

/// Saves what the window shows now.
void SavePicture(const std::string& name) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            std::filesystem::create_directories(PicturesFolder());
            if (!quick->grabWindow().save(QString::fromStdString(PicturesFolder() + "/" + name + ".png")))
                Finish(1, "vexo-probe: cannot save the picture " + name + "\n");
            return;
        }
    }
}

/// The screens' entrances that are under way.
std::vector<Sequence> EntrancesPlaying() {
    std::vector<Sequence> playing;
    for (const auto& controller : Node::Canvas().GetComponentsInChildren<Core::UI::TransitionAnimationController>()) {
        const Sequence entrance(controller->GetNode().Get("transitionIn").ToNode());
        if (entrance.IsPlaying())
            playing.push_back(entrance);
    }
    return playing;
}

/// Once an entrance is a fifth of its way, where most of them have eased half of theirs, holds every entrance under way
/// there for a picture, and lets them go on. Says whether it took the picture.
bool PictureOnTheWayIn(const std::string& name) {
    constexpr float Held = 0.2F;
    std::vector<Sequence> playing = EntrancesPlaying();
    if (std::ranges::none_of(playing, [](const Sequence& entrance) { return entrance.Progress() >= Held; }))
        return false;
    for (const Sequence& entrance : playing) {
        entrance.Pause();
        entrance.SetProgress(Held);
    }
    SavePicture(name);
    for (const Sequence& entrance : playing)
        entrance.Resume();
    return true;
}

std::string TopScreen() {
    return Core::ServiceLocator::IsRegistered<Core::UI::IScreenManager>()
               ? Core::ServiceLocator::Get<Core::UI::IScreenManager>().GetTopScreenName()
               : "the splash";
}

/// Adds up the time that the render thread spends painting the window's frames, from its own thread: from the start
/// of a frame's rendering to its end, before the wait for the display's next refresh.
class PaintWatch {
public:
    PaintWatch() {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
                QObject::connect(
                    quick, &QQuickWindow::beforeRendering, quick, [this] { _since = Bench::WallMilliseconds(); },
                    Qt::DirectConnection);
                QObject::connect(
                    quick, &QQuickWindow::afterRendering, quick,
                    [this] {
                        if (const double since = _since.exchange(0); since > 0)
                            Add(_painted, Bench::WallMilliseconds() - since);
                    },
                    Qt::DirectConnection);
            }
        }
    }

    /// In ms, all frames so far.
    double Milliseconds() const { return _painted.load(); }

private:
    static void Add(std::atomic<double>& sum, double milliseconds) {
        double before = sum.load();
        while (!sum.compare_exchange_weak(before, before + milliseconds)) {
        }
    }

    std::atomic<double> _since = 0;
    std::atomic<double> _painted = 0;
};

/// Opens one of the account's bronze player packs as the items screen does.
Task<> OpenPack() {
    const auto& items =
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<Game::ItemsState>().ServerItems;
    const auto pack = std::ranges::find(items, Sandbox::Items::Codes::BronzePlayerPack, &Server::Item::Itemcode);
    if (pack == items.end())
        Finish(1, "vexo-probe: no pack left\n");
    const std::string id = (*pack)->Id;
    auto& provider = Core::ServiceLocator::Get<Core::Rest::RestProvider>();
    co_await Game::GetResult(
        provider.SendPostAsync(Core::Rest::RestPath::Verbatim("/item/" + id + "/use/1/lp/w1"), {{"id", id}}));
}

/// A card to buy and the price that a seller meets at once.
struct Purchase {
    std::int64_t Spid = 0;
    std::int64_t Price = 0;
};

/// The round's card, chosen from the sandbox's world. Its first use makes that world in the client's process, some
/// 40 ms that are the probe's and not the game's, so it is chosen before the purchase is timed.
Purchase ChoosePurchase(int round) {
    const auto& cards = Sandbox::World::CardsRated(70, 200);
    const std::int64_t spid = cards.at(static_cast<std::size_t>(round) * 13 % cards.size())->Spid;
    return {spid, Sandbox::Market::Limits(spid, 1).second};
}

/// Buys a card at its upper limit, which a seller meets at once, and receives it, as the market's screens do.
Task<> BuyCard(Purchase purchase) {
    auto& provider = Core::ServiceLocator::Get<Core::Rest::RestProvider>();
    const auto placed = co_await Game::GetResult<Server::ExtendedBaseResponse>(provider.SendPostAsync(
        "/trade/buy", {{"spid", purchase.Spid}, {"grade", 1}, {"price", std::to_string(purchase.Price)}}));
    if (!placed.IsSuccess)
        Finish(1, "vexo-probe: the purchase was refused\n");
    for (const Json& record : placed.Data->Resources) {
        if (record["resource"] == Json("TradeBuyOrders")) {
            co_await Game::GetResult(provider.SendPutAsync(
                "/trade/bought", {{"orderids", Json::Array{record["path"].ToString().substr(1)}}}));
        }
    }
}

/// Works the client from its frames as a user would: waits for a screen, taps a button, and measures.
class Driver {
public:
    Driver(Stage& stage, std::string mode, int seconds) : _stage(stage), _mode(std::move(mode)), _seconds(seconds) {}

    /// Where the render thread's painting is counted; without one, none is.
    void WatchPainting(const PaintWatch& painting) { _painting = &painting; }

    void Tick() {
        const auto now = Clock::now();
        // A match of 15 s is over on the server some 25 s after it began.
        if (now - _start > Patience + std::chrono::seconds(PlaysToFullTime(_mode) ? 60 + _seconds * 60 : _seconds))
            Finish(1, "vexo-probe: gave up on " + TopScreen() + "\n");
        if (_mode.starts_with("economy-") && !_throughEconomy)
            TickThroughEconomy(now);
        else if (_mode == "hub" || _mode == "economy-hub")
            TickOnHub(now);
        else if (_mode == "screens" || (_mode == "after-match" && _matchPlayed))
            TickThroughScreens(now);
        else if (_mode == "crafting")
            TickThroughCrafting(now);
        else if (_mode == "release")
            TickThroughReleaseList(now);
        else if (_mode == "market")
            TickThroughMarket(now);
        else if (_mode == "bulk-sale")
            TickThroughBulkSale(now);
        else if (PlaysToFullTime(_mode))
            TickToFullTime(now);
        else if (_mode == "trades")
            TickThroughTrades(now);
        else
            TickInMatch(now);
    }

private:
    /// One step of a sequence: called every frame until it says that it is done.
    using Step = std::function<bool(Clock::time_point)>;

    Step WaitFor(std::string screen) {
        return [screen = std::move(screen)](auto) { return IsOnTop(screen); };
    }

    Step WaitFor(Bench::TouredScreen screen) {
        return [screen = std::move(screen)](auto) { return IsOpen(screen); };
    }

    Step Pause(std::chrono::milliseconds length) {
        return [length, until = std::optional<Clock::time_point>()](Clock::time_point now) mutable {
            until = until.value_or(now + length);
            return now >= *until;
        };
    }

    /// Done once the control is on show and can be pressed.
    Step WaitForInteractable(std::string name) {
        return [name = std::move(name)](auto) {
            const Node node = Node::Canvas().Find(name);
            return node && node.IsActive() && Button(node).IsInteractable();
        };
    }

    /// Done once the tap has been let go of; a name that is not shown is left alone.
    Step TapStep(std::string name) {
        return TapStep([name = std::move(name)] { return FirstActive(name); });
    }

    /// Taps the node that `find` gives at the step's first frame; none is left alone.
    Step TapStep(std::function<Node()> find) {
        return [this, find = std::move(find), started = false](auto) mutable {
            if (!started) {
                started = true;
                if (const Node node = find())
                    Press(node);
                return !_pressed;
            }
            Release();
            return true;
        };
    }

    /// Drags a bench player who is no goalkeeper onto such a starter, in 20 frames.
    Step Substitution() {
        return [this, move = 0, from = Vector2(), to = Vector2()](auto) mutable {
            if (move == 0) {
                const auto isOutfield = [](const auto& widget) { return !widget->GetPlayerData()->IsGoalKeeper(); };
                const auto starters = Node::Canvas().Find("field").GetComponent<Game::UI::FieldBase>()->FieldPlayers();
                const auto bench =
                    Node::Canvas().Find("bench").GetComponent<Game::UI::FieldGridBase>()->ActiveGridPlayers();
                from = (*std::ranges::find_if(bench, isOutfield))->GetDragCenter();
                to = (*std::ranges::find_if(starters, isOutfield))->GetDragCenter();
                _stage.PressPointer(from);
            } else if (move <= 20) {
                _stage.MovePointer(Lerp(from, to, static_cast<float>(move) / 20));
            } else {
                _stage.ReleasePointer(to);
                return true;
            }
            ++move;
            return false;
        };
    }

    void TickToFullTime(Clock::time_point now) {
        using namespace std::chrono_literals;
        using namespace Game;
        if (!_arrival) {
            _arrival = now;
            _steps = {WaitFor(ScreenNames::RankedManagerHudScreen),
                      Pause(1s),
                      TapStep("formationTab"),
                      WaitFor(ManagerModeMatchFormationConfig::PopupName),
                      Pause(500ms),
                      Substitution(),
                      Pause(300ms),
                      TapStep("closeButton"),
                      Pause(500ms),
                      TapStep("defensive"),
                      Pause(1s),
                      TapStep("attacking"),
                      Pause(1s),
                      TapStep("matchFactsTab"),
                      WaitFor(ManagerModeMatchFactsConfig::PopupName),
                      [](auto) {
                          const std::string top = TopScreen();
                          return top == ScreenNames::OwnerLevelUpScreen ||
                                 top == ScreenNames::MatchFactsAndRewardsScreen;
                      }};
        }
        if (!_steps.empty()) {
            if (TimeFrameAndStep(now) && !_matchPlayed) {
                // The screens after the match, whichever of them come.
                if (TopScreen() == ScreenNames::OwnerLevelUpScreen)
                    // Its button is free once the level's gauge has run, which starts as the screen is in view.
                    _steps = {WaitFor(ScreenNames::OwnerLevelUpScreen), WaitForInteractable("proceedButton"),
                              Pause(300ms), TapStep("proceedButton")};
                _steps.insert(_steps.end(),
                              {WaitFor(ScreenNames::MatchFactsAndRewardsScreen), Pause(500ms), TapStep("proceedButton"),
                               WaitFor(ScreenNames::PlacementMatchDashboardScreen), Pause(1s)});
                if (_mode == "full-time")
                    _steps.push_back([](auto) -> bool { Finish(0, "full_time_ok\n"); });
                else
                    _steps.insert(_steps.end(),
                                  {Timed("home", 0,
                                         [](auto) {
                                             Navigate(ScreenNames::FantasyTeamMainScreen, true);
                                             return true;
                                         }),
                                   WaitFor(ScreenNames::FantasyTeamMainScreen), Pause(400ms), Untimed(), [this](auto) {
                                       // The tour of the screens starts from here.
                                       _matchPlayed = true;
                                       _arrival.reset();
                                       return true;
                                   }});
            }
        }
    }

    /// Opens each of the economy's screens from the hub, and then, for a match, plays one through the matchmaking.
    void TickThroughEconomy(Clock::time_point) {
        using namespace std::chrono_literals;
        using namespace Game;
        const auto hub = ScreenNames::FantasyTeamMainScreen;
        if (!_economyStarted) {
            if (IsOnTop(hub)) {
                _economyStarted = true;
                for (const Bench::TouredScreen& screen : Bench::TouredScreens) {
                    if (!screen.IsEconomys())
                        continue;
                    _steps.insert(_steps.end(), {WaitFor(hub), Pause(400ms),
                                                 [screen](auto) {
                                                     screen.Open();
                                                     return true;
                                                 },
                                                 WaitFor(screen), Pause(1s),
                                                 [hub](auto) {
                                                     Navigate(hub, true);
                                                     return true;
                                                 }});
                }
                _steps.insert(_steps.end(), {WaitFor(hub), Pause(400ms)});
                if (_mode == "economy-match")
                    _steps.insert(_steps.end(),
                                  {TapStep("playButton"), WaitFor(ScreenNames::PlacementMatchDashboardScreen),
                                   Pause(400ms), TapStep("proceedButton"), WaitFor(ScreenNames::PreMatchScreen),
                                   Pause(400ms), TapStep("proceedButton")});
            } else if (IsOnTop(ScreenNames::GameModeSelectionScreen)) {
                Tap("fantasyTeamButton");
            }
            return;
        }
        if (!_steps.empty() && _steps.front()(Clock::now()))
            _steps.pop_front();
        _throughEconomy = _steps.empty();
    }

    void TickOnHub(Clock::time_point now) {
        ReportSlowFrame(now);
        if (!_arrival) {
            if (IsOnTop(Game::ScreenNames::FantasyTeamMainScreen))
                _arrival = now;
            else if (IsOnTop(Game::ScreenNames::GameModeSelectionScreen))
                Tap("fantasyTeamButton");
            return;
        }
        if (!_measuredSince && now - *_arrival > Settling) {
            _measuredSince = now;
            _cpuAtStart = CpuSeconds();
        }
        if (_measuredSince && now - *_measuredSince >= std::chrono::seconds(_seconds)) {
            const double wall = std::chrono::duration<double>(now - *_measuredSince).count();
            Finish(0, fmt::format("idle_percent {:.2f}\npeak_kb {}\n", 100 * (CpuSeconds() - _cpuAtStart) / wall,
                                  Bench::PeakKilobytes()));
        }
    }

    /// While a person plays from the hub, tells on the standard error of each frame whose main thread worked longer
    /// than a player should wait ("slow_frame TOP_SCREEN MAIN_CPU_MS INTERVAL_MS END_S").
    void ReportSlowFrame(Clock::time_point now) {
        constexpr double Slow = 50;
        const double cpu = Bench::ThreadMilliseconds();
        if (_arrival && cpu - _lastFrameEnd > Slow)
            std::fputs(fmt::format("slow_frame {} {:.1f} {:.1f} {:.3f}\n", TopScreen(), cpu - _lastFrameEnd,
                                   std::chrono::duration<double, std::milli>(now - _lastFrameTime).count(),
                                   std::chrono::duration<double>(now.time_since_epoch()).count())
                           .c_str(),
                       stderr);
        _lastFrameEnd = cpu;
        _lastFrameTime = now;
    }

    /// From the hub to each screen and back, `_seconds` rounds. A screen's figure is the longest interval between two
    /// frames from the one that asks for it until it has been on top for `ScreenSettling`: the main thread's work, the
    /// painting that it waits for, and any time in which the machine ran something else, but not a rest that the loop
    /// took once nothing moved.
    void TickThroughScreens(Clock::time_point now) {
        using namespace std::chrono_literals;
        constexpr auto ScreenSettling = 400ms;
        const auto hub = Game::ScreenNames::FantasyTeamMainScreen;
        if (!_arrival) {
            if (IsOnTop(hub)) {
                _arrival = now;
                for (int round = 0; round < _seconds; ++round) {
                    for (const Bench::TouredScreen& screen : ScreensToTour()) {
                        _steps.insert(_steps.end(), {[hub](auto) {
                                                         Navigate(hub, true);
                                                         return true;
                                                     },
                                                     WaitFor(hub), Pause(ScreenSettling), OpenTimed(screen, round),
                                                     WaitFor(screen), Pause(ScreenSettling),
                                                     [this, name = screen.Name, round](auto) {
                                                         if (!PicturesFolder().empty())
                                                             SavePicture(fmt::format("{}-{}", name, round));
                                                         _timed.reset();
                                                         return true;
                                                     }});
                    }
                }
            } else if (IsOnTop(Game::ScreenNames::GameModeSelectionScreen)) {
                Tap("fantasyTeamButton");
            }
            return;
        }
        if (TimeFrameAndStep(now)) {
            std::string report;
            for (const Bench::TouredScreen& screen : ScreensToTour()) {
                const auto& [first, again] = _screenFrames.at(screen.Name);
                report += fmt::format("screen_ms {} {:.1f} {:.1f}\n", screen.Name, first, again);
            }
            Finish(0, report + LongestFrames("screen") + fmt::format("peak_kb {}\n", Bench::PeakKilobytes()));
        }
    }

    /// From crafting's preparation, `_seconds` rounds of its two choices: the target's choice opened and another card
    /// made the target, whose materials' points the flow then works out; the materials' choice opened, its rows in,
    /// and closed. Each is timed from the frame of its tap until it has settled.
    void TickThroughCrafting(Clock::time_point now) {
        using namespace std::chrono_literals;
        using namespace Game;
        constexpr auto PopupSettling = 400ms;
        const std::string targets = "TargetPlayerCraftingSelectionHalfPopup";
        const std::string materials = "MaterialPlayersCraftingSelectionHalfPopup";
        const auto preparation = [](auto) {
            const auto& state = GetState<CraftingPreparationState>();
            return IsOnTop(ScreenNames::CraftingPreparationScreen) && state.TargetPlayerServerPlayerId &&
                   !state.MaterialPoints->IsEmpty();
        };
        const auto timed = [this](std::string name, int round, Step tap) {
            return Timed(std::move(name), round, std::move(tap));
        };
        const Step untimed = Untimed();
        if (!_arrival) {
            if (IsOnTop(ScreenNames::FantasyTeamMainScreen)) {
                _arrival = now;
                _steps = {[](auto) {
                              Navigate(ScreenNames::CraftingPreparationScreen, false);
                              return true;
                          },
                          WaitFor(ScreenNames::CraftingPreparationScreen), Pause(PopupSettling)};
                for (int round = 0; round < _seconds; ++round) {
                    _steps.insert(_steps.end(),
                                  {timed("target_choice", round, TapStep("selectTargetPlayerButton")), WaitFor(targets),
                                   Pause(PopupSettling), untimed,
                                   timed("target_chosen", round, TapStep(&AnotherTargetsRow)), preparation,
                                   Pause(PopupSettling), untimed, timed("material_choice", round, TapStep("slot0")),
                                   WaitFor(materials), [](auto) { return static_cast<bool>(FirstActive("checkbox")); },
                                   Pause(PopupSettling), untimed,
                                   timed("material_choice_closed", round, TapStep("confirmButton")),
                                   WaitFor(ScreenNames::CraftingPreparationScreen), Pause(PopupSettling), untimed});
                }
            } else if (IsOnTop(ScreenNames::GameModeSelectionScreen)) {
                Tap("fantasyTeamButton");
            }
            return;
        }
        if (TimeFrameAndStep(now))
            Finish(0, LongestIntervals("crafting") + LongestFrames("crafting") +
                          fmt::format("peak_kb {}\n", Bench::PeakKilobytes()));
    }

    /// From the player list, `_seconds` rounds of the release list opened over it with the middle card of the reserve
    /// and closed, each timed from the frame that asks for it until it has settled with its rows in.
    void TickThroughBulkSale(Clock::time_point now) {
        using namespace std::chrono_literals;
        using namespace Game;
        constexpr auto Settling = 400ms;
        const std::string market = ScreenNames::TransferMarketScreen;
        if (!_arrival) {
            if (IsOnTop(ScreenNames::FantasyTeamMainScreen)) {
                _arrival = now;
                _steps = {Pause(Settling),
                          TapStep("transferTab"),
                          WaitFor(market),
                          Pause(Settling),
                          TapStep("ownedPlayersTabButton"),
                          Pause(Settling),
                          TapStep([] { return Within({"ownedPlayersTab", "reserveTabButton"}); }),
                          [](auto) { return static_cast<bool>(FirstRowOfTheReserve()); },
                          Pause(Settling),
                          TapStep(&FirstRowOfTheReserve),
                          Pause(Settling)};
                for (int round = 0; round < _seconds; ++round) {
                    _steps.insert(
                        _steps.end(),
                        {// The wait starts as the button is pressed, in the frame that presses it: a step of its
                         // own before would start it a frame earlier, and when nothing moves the loop rests up to
                         // 250 ms between two frames, which a player's tap ends at once.
                         Timed("bulk_tab", round, TapStep([this] {
                                   _tapped = Clock::now();
                                   return Within({"ownedPlayersTab", "reserveTab", "sellButton"});
                               })),
                         WaitFor("TransferMarketPopUpSale"),
                         // Tapped again until it takes the tap, as the popup may still be on its way in.
                         [this](auto) {
                             if (Within({"bulkSellTab", "scroll"}))
                                 return true;
                             Tap("bulkTabButton");
                             return false;
                         },
                         [this, round](auto now) {
                             // The store first: a search of the canvas in every frame would slow the frames waited
                             // for.
                             if (GetState<TransferMarketState>().BulkSaleSummariesAwaited)
                                 return false;
                             const Node scroll = Within({"bulkSellTab", "scroll"});
                             const auto list = scroll ? scroll.GetComponent<UI::BaseAdaptiveScroll>() : nullptr;
                             if (!list || list->GetCreatedItems().empty())
                                 return false;
                             _waits += fmt::format("bulk_wait_ms {} {:.1f}\n", round,
                                                   std::chrono::duration<double, std::milli>(now - _tapped).count());
                             return true;
                         },
                         Pause(Settling), Untimed(), TapStep("closeButton"), WaitFor(market), Pause(Settling)});
                }
            } else if (IsOnTop(ScreenNames::GameModeSelectionScreen)) {
                Tap("fantasyTeamButton");
            }
            return;
        }
        if (TimeFrameAndStep(now))
            Finish(0, LongestIntervals("bulk") + LongestFrames("bulk") + _waits +
                          fmt::format("peak_kb {}\n", Bench::PeakKilobytes()));
    }

    void TickThroughReleaseList(Clock::time_point now) {
        using namespace std::chrono_literals;
        using namespace Game;
        constexpr auto PopupSettling = 400ms;
        const std::string popup = "PlayerReleasePopup";
        if (!_arrival) {
            if (IsOnTop(ScreenNames::FantasyTeamMainScreen)) {
                _arrival = now;
                _steps = {[](auto) {
                              Navigate(ScreenNames::PlayerManagementScreen, false);
                              return true;
                          },
                          WaitFor(ScreenNames::PlayerManagementScreen), Pause(PopupSettling)};
                for (int round = 0; round < _seconds; ++round) {
                    _steps.insert(_steps.end(), {Timed("release_list", round,
                                                       [](auto) {
                                                           const auto& reserve = *GetState<PlayersState>().ReserveCards;
                                                           Core::ServiceLocator::Get<Core::UI::IScreenManager>()
                                                               .OpenPopup(PlayerReleasePopupConfig{
                                                                   .PlayerSelected = reserve.at(reserve.size() / 2)})
                                                               .Forget();
                                                           return true;
                                                       }),
                                                 WaitFor(popup), Pause(PopupSettling),
                                                 [round](auto) {
                                                     if (!PicturesFolder().empty())
                                                         SavePicture(fmt::format("release_list-{}", round));
                                                     return true;
                                                 },
                                                 Untimed(), TapStep("closeButton"),
                                                 WaitFor(ScreenNames::PlayerManagementScreen), Pause(PopupSettling)});
                }
            } else if (IsOnTop(ScreenNames::GameModeSelectionScreen)) {
                Tap("fantasyTeamButton");
            }
            return;
        }
        if (TimeFrameAndStep(now))
            Finish(0, LongestIntervals("release") + LongestFrames("release") +
                          fmt::format("peak_kb {}\n", Bench::PeakKilobytes()));
    }

    /// From the hub, `_seconds` rounds of the market reached by the bottom menu, the sale popup opened over the first
    /// row of its reserve and closed, and the way home by the bottom menu, as a player goes: each of the three timed
    /// from its tap until it has settled.
    void TickThroughMarket(Clock::time_point now) {
        using namespace std::chrono_literals;
        using namespace Game;
        constexpr auto Settling = 400ms;
        const std::string market = ScreenNames::TransferMarketScreen;
        const std::string home = ScreenNames::FantasyTeamMainScreen;
        if (!_arrival) {
            if (IsOnTop(home)) {
                _arrival = now;
                _steps = {Pause(Settling)};
                for (int round = 0; round < _seconds; ++round) {
                    _steps.insert(_steps.end(), {Timed("market", round, TapStep("transferTab")), WaitFor(market),
                                                 Pause(Settling), Untimed()});
                    // The market keeps its tab when it is reached again.
                    if (round == 0)
                        _steps.insert(_steps.end(), {TapStep("ownedPlayersTabButton"), Pause(Settling)});
                    _steps.insert(
                        _steps.end(),
                        {TapStep([] { return Within({"ownedPlayersTab", "reserveTabButton"}); }),
                         [](auto) { return static_cast<bool>(FirstRowOfTheReserve()); }, Pause(Settling),
                         TapStep(&FirstRowOfTheReserve), Pause(Settling),
                         Timed("sale_popup", round,
                               TapStep([] { return Within({"ownedPlayersTab", "reserveTab", "sellButton"}); })),
                         WaitFor("TransferMarketPopUpSale"), Pause(Settling), Untimed(), TapStep("closeButton"),
                         WaitFor(market), Pause(Settling), Timed("home", round, TapStep("mainTab")), WaitFor(home),
                         Pause(Settling), Untimed()});
                }
            } else if (IsOnTop(ScreenNames::GameModeSelectionScreen)) {
                Tap("fantasyTeamButton");
            }
            return;
        }
        if (TimeFrameAndStep(now))
            Finish(0, LongestIntervals("market") + LongestFrames("market") +
                          fmt::format("peak_kb {}\n", Bench::PeakKilobytes()));
    }

    /// The active node reached by the names in turn, each below the one before; none when one is missing.
    static Node Within(std::initializer_list<std::string> path) {
        Node node = Node::Canvas();
        for (const std::string& name : path) {
            node = node.Find(name);
            if (!node || !node.IsActive())
                return {};
        }
        return node;
    }

    /// The first row that the market's reserve has made, if any.
    static Node FirstRowOfTheReserve() {
        const Node scroll = Within({"ownedPlayersTab", "reserveTab", "scroll"});
        const auto list = scroll ? scroll.GetComponent<Game::UI::BaseAdaptiveScroll>() : nullptr;
        if (!list || list->GetCreatedItems().empty())
            return {};
        return list->GetCreatedItems().begin()->second->GetNode();
    }

    /// `step`, with the frames from its first on counted for `name` in `round`.
    Step Timed(std::string name, int round, Step step) {
        return [this, name = std::move(name), round, step = std::move(step), started = false](auto now) mutable {
            if (!std::exchange(started, true))
                _timed.emplace(name, round);
            return step(now);
        };
    }

    /// Ends the counting of frames for what was timed.
    Step Untimed() {
        return [this](auto) {
            _timed.reset();
            return true;
        };
    }

    /// "KIND_frame NAME ROUND INTERVAL_MS MAIN_CPU_MS PAINT_MS END_S" for the longest interval of each thing timed.
    std::string LongestFrames(std::string_view kind) const {
        std::string report;
        for (const auto& [timed, frame] : _longestFrames) {
            report += fmt::format("{}_frame {} {} {:.1f} {:.1f} {:.1f} {:.3f}\n", kind, timed.first, timed.second,
                                  frame.Interval, frame.MainCpu, frame.Painting, frame.EndSeconds);
        }
        return report;
    }

    /// The first row in sight of the target's choice whose card could become the target in place of the current one.
    static Node AnotherTargetsRow() {
        using namespace Game;
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        const std::int64_t maxGrade = GetState<StaticDataState>().MaxGrade();
        for (const auto& list : Node::Canvas().GetComponentsInChildren<UI::BaseAdaptiveScroll>()) {
            for (const auto& [index, item] : list->GetCreatedItems()) {
                const auto row = item.As<UI::CraftingTargetPlayerListItem>();
                const auto& card = row ? row->CurrentlyDisplayedPlayer : nullptr;
                if (card && card->ServerPlayerId() != target && card->Grade() < maxGrade &&
                    row->CurrentLockState == PlayerLockState::Unlocked && list->IsWholeItemVisible(index)) {
                    return row->GetNode();
                }
            }
        }
        return {};
    }

    template <class State>
    static const State& GetState() {
        return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
    }

    /// From the hub, `_seconds` rounds of a pack opened and a card bought, each answer's cards patched into the store
    /// while the hub shows them. A trade's figure is the longest interval between two frames from its request until
    /// `TradeSettling` later.
    void TickThroughTrades(Clock::time_point now) {
        using namespace std::chrono_literals;
        constexpr auto TradeSettling = 1500ms;
        if (!_arrival) {
            if (IsOnTop(Game::ScreenNames::FantasyTeamMainScreen)) {
                _arrival = now;
                _steps.push_back(Pause(Settling));
                for (int round = 0; round < _seconds; ++round) {
                    const Purchase purchase = ChoosePurchase(round);
                    for (const char* trade : {"pack_opening", "market_purchase"}) {
                        _steps.insert(
                            _steps.end(),
                            {[this, trade, round, purchase](auto) {
                                 _timed.emplace(trade, round);
                                 (trade == std::string("pack_opening") ? OpenPack() : BuyCard(purchase)).Forget();
                                 return true;
                             },
                             Pause(TradeSettling),
                             [this](auto) {
                                 _timed.reset();
                                 return true;
                             },
                             Pause(500ms)});
                    }
                }
            } else if (IsOnTop(Game::ScreenNames::GameModeSelectionScreen)) {
                Tap("fantasyTeamButton");
            }
            return;
        }
        if (TimeFrameAndStep(now))
            Finish(0, LongestIntervals("trade") + fmt::format("peak_kb {}\n", Bench::PeakKilobytes()));
    }

    /// "KIND_ms NAME FIRST AGAIN" for each thing timed, by name.
    std::string LongestIntervals(std::string_view kind) const {
        std::string report;
        for (const auto& [name, longest] : _screenFrames)
            report += fmt::format("{}_ms {} {:.1f} {:.1f}\n", kind, name, longest.first, longest.second);
        return report;
    }

    /// Counts the interval since the last frame for what is being timed, takes the next step, and says whether all are
    /// done.
    bool TimeFrameAndStep(Clock::time_point now) {
        const double cpu = Bench::ThreadMilliseconds();
        const double painted = _painting ? _painting->Milliseconds() : 0;
        if (_timed) {
            auto& [first, again] = _screenFrames[_timed->first];
            double& longest = _timed->second == 0 ? first : again;
            // A rest of the loop, while nothing moved, is no frame that anyone waited for.
            const double interval = std::chrono::duration<double, std::milli>(now - _lastFrameTime).count() -
                                    FrameLoop::LastRest().TotalMilliseconds();
            static const bool everyFrame = std::getenv("VEXO_PROBE_EVERY_FRAME") != nullptr;
            if (everyFrame) {
                std::fprintf(stderr, "frame %s %d %.1f %.1f %.1f %.3f\n", _timed->first.c_str(), _timed->second,
                             interval, cpu - _lastFrameEnd, painted - _paintedBefore,
                             std::chrono::duration<double>(now.time_since_epoch()).count());
            }
            if (!PicturesFolder().empty() && !_picturedEntering.contains(*_timed) &&
                PictureOnTheWayIn(fmt::format("{}-{}-entering", _timed->first, _timed->second)))
                _picturedEntering.insert(*_timed);
            if (interval > longest) {
                longest = interval;
                _longestFrames[*_timed] = {interval, cpu - _lastFrameEnd, painted - _paintedBefore,
                                           std::chrono::duration<double>(now.time_since_epoch()).count()};
            }
        }
        _lastFrameTime = now;
        _lastFrameEnd = cpu;
        _paintedBefore = painted;
        if (!_steps.empty() && _steps.front()(now))
            _steps.pop_front();
        return _steps.empty();
    }

    /// Asks for the screen; the frames from this one on count for it.
    Step OpenTimed(Bench::TouredScreen screen, int round) {
        return [this, screen = std::move(screen), round](auto) {
            _timed.emplace(screen.Name, round);
            screen.Open();
            return true;
        };
    }

    static void Navigate(const std::string& name, bool cleanHistory) {
        Core::ServiceLocator::Get<Core::UI::IScreenManager>().Navigate(name, cleanHistory);
    }

    /// A frame's work is what the main thread does from one frame's end to the next: the frame, the painting and the
    /// events in between.
    void TickInMatch(Clock::time_point now) {
        const double cpu = Bench::ThreadMilliseconds();
        if (_arrival) {
            _frames.push_back(cpu - _lastFrameEnd);
            _intervals.push_back(std::chrono::duration<double, std::milli>(now - _lastFrameTime).count());
        }
        _lastFrameEnd = cpu;
        _lastFrameTime = now;
        if (!_arrival && IsOnTop(Game::ScreenNames::RankedManagerHudScreen)) {
            _arrival = now;
            _cpuAtStart = CpuSeconds();
        }
        if (_arrival && now - *_arrival >= std::chrono::seconds(_seconds)) {
            const double wall = std::chrono::duration<double>(now - *_arrival).count();
            std::ranges::sort(_frames);
            std::ranges::sort(_intervals);
            const auto p99 = [](const std::vector<double>& sorted) { return sorted.at(sorted.size() * 99 / 100); };
            Finish(0, fmt::format("peak_kb {}\nframes {}\nmedian_frame_ms {:.3f}\np99_frame_ms {:.3f}\n"
                                  "p99_interval_ms {:.1f}\ncpu_percent {:.1f}\n",
                                  Bench::PeakKilobytes(), _frames.size(), _frames.at(_frames.size() / 2), p99(_frames),
                                  p99(_intervals), 100 * (CpuSeconds() - _cpuAtStart) / wall));
        }
    }

    /// Presses in one frame and lets go in the next, on the first active node of the name.
    void Tap(const std::string& name) {
        if (_pressed)
            Release();
        else if (const Node node = FirstActive(name))
            Press(node);
    }

    static Node FirstActive(const std::string& name) {
        for (const Node& node : Node::Canvas().FindAll(name)) {
            if (node.IsActive())
                return node;
        }
        return {};
    }

    void Press(const Node& node) {
        _pressed = node.Rect().WorldBounds().Center();
        _stage.PressPointer(*_pressed);
    }

    void Release() {
        if (_pressed)
            _stage.ReleasePointer(*std::exchange(_pressed, std::nullopt));
    }

    Stage& _stage;
    const std::string _mode;
    const int _seconds;
    const Clock::time_point _start = Clock::now();
    std::optional<Clock::time_point> _arrival;
    std::optional<Clock::time_point> _measuredSince;
    double _cpuAtStart = 0;
    std::optional<Vector2> _pressed;
    std::vector<double> _frames;
    std::vector<double> _intervals;
    std::deque<Step> _steps;
    bool _economyStarted = false;
    bool _throughEconomy = false;
    /// For after-match: the match is over and home is on top.
    bool _matchPlayed = false;
    double _lastFrameEnd = 0;
    Clock::time_point _lastFrameTime;
    /// The screen being opened, and in which round.
    std::optional<std::pair<std::string, int>> _timed;
    /// By screen: the longest interval in the first round and in the later ones.
    std::map<std::string, std::pair<double, double>> _screenFrames;
    /// What the longest interval of each screen and round held, in ms, and when it ended.
    struct LongestFrame {
        double Interval = 0;
        double MainCpu = 0;
        double Painting = 0;
        double EndSeconds = 0;
    };
    std::map<std::pair<std::string, int>, LongestFrame> _longestFrames;
    /// The openings whose entrance has been pictured on its way.
    std::set<std::pair<std::string, int>> _picturedEntering;
    const PaintWatch* _painting = nullptr;
    double _paintedBefore = 0;
    /// For bulk-sale: when the sale button was last tapped, and the waits so far.
    Clock::time_point _tapped;
    std::string _waits;
};

/// Reports the first frame that the window shows, which the stage draws as it opens it, and the first that shows the
/// splash, and then ends the process.
class FirstFrameWatch : public QObject {
public:
    /// From now on, the next frame shows the splash.
    void SplashMade() { _splashMade = true; }

private:
    bool eventFilter(QObject* target, QEvent*) override {
        auto* window = qobject_cast<QQuickWindow*>(target);
        if (window && !_watching) {
            _watching = true;
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [this] {
                    if (!_splashMade) {
                        if (!std::exchange(_firstReported, true))
                            Bench::ReportFirstFrame();
                        return;
                    }
                    if (!_firstReported)
                        Bench::ReportFirstFrame();
                    Bench::ReportFirstFrame("splash_frame");
                    Finish(0, "");
                },
                Qt::DirectConnection);
        }
        return false;
    }

    bool _watching = false;
    std::atomic<bool> _splashMade = false;
    bool _firstReported = false;
};

/// The game as `vexo` runs it.
void RunClient(const std::string& server, const std::string& mode, int seconds) {
    const auto config = Game::GameConfig::Load();
    config->DefaultServer = server;
    const Platform platform(Platform::Display::Window);
    FirstFrameWatch firstFrame;
    if (mode == "first-frame")
        QGuiApplication::instance()->installEventFilter(&firstFrame);
    App::Application::Prepare();
    Stage stage;
    const App::Application application(config);
    // The splash is made at once; without it no frame would come.
    if (mode == "first-frame" && Node::Canvas().Children().empty())
        Finish(1, "vexo-probe: the splash did not open\n");
    firstFrame.SplashMade();

    std::optional<Driver> driver;
    Subscription ticking;
    const PaintWatch painting;
    if (mode != "first-frame") {
        driver.emplace(stage, mode, seconds);
        driver->WatchPainting(painting);
        ticking = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] { driver->Tick(); });
    }
    stage.Run();
}

/// What the sandbox's platform sets for this process, and so would pass on to the client, which is to find the display
/// that the probe was started in. Without one it stays off screen.
class OuterEnvironment {
public:
    OuterEnvironment() {
        for (const char* name : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND"}) {
            const char* value = std::getenv(name);
            _values.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        _hasDisplay = _values[0].second || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    }

    void Restore() const {
        if (!_hasDisplay)
            return;
        for (const auto& [name, value] : _values)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _values;
    bool _hasDisplay = false;
};

/// Starts `WRAPPER... vexo-probe client URL FOLDER MODE SECONDS`.
pid_t StartClient(std::vector<std::string> command, const OuterEnvironment& environment) {
    const pid_t client = ::fork();
    if (client != 0)
        return client;
    environment.Restore();
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    ::execvp(words[0], words.data());
    Finish(127, "vexo-probe: cannot start " + command[0] + "\n");
}

/// Serves the client until it ends, and returns its exit status.
int HostSandbox(const std::string& mode, const std::string& seconds, std::vector<std::string> wrapper) {
    const OuterEnvironment environment;
    const Tests::TemporaryFolder folder;
    Paths::SetDataDirectory(folder.Path());
    const Platform platform(Platform::Display::None);
    Sandbox::TestSandbox sandbox;
    // A purchase needs room on the transfer list, which holds 30 orders.
    const Sandbox::TestUser user =
        Bench::SeedBigAccount(sandbox, Bench::OwnedCards(), mode == "trades" ? 20 : Bench::OpenOrders);
    Tests::ShortMatches matches(sandbox, PlaysToFullTime(mode) ? 15_s : 3_min);
    if (PlaysToFullTime(mode)) {
        sandbox.Run([&](Sandbox::Backend& host) {
            host.Dice() = Random(mode == "full-time" ? std::stoull(seconds) : 1);
            host.Accounts().At(user.Id).Edit<Sandbox::Profile>().Record.Levelinfo->Exp = 99;
        });
    }
    if (mode == "match" || PlaysToFullTime(mode))
        matches.Start(user);
    if (mode == "trades") {
        sandbox.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            Sandbox::Items::Give(host, account, Sandbox::Items::Codes::BronzePlayerPack, std::stoll(seconds));
            Sandbox::AddBp(account, BigInteger(900'000'000'000));
        });
    }

    std::optional<Bench::DelayingProxy> proxy;
    if (const char* delay = std::getenv("VEXO_PROBE_DELAY_MS"); delay && std::stoi(delay) > 0)
        proxy.emplace(sandbox.Port(), std::chrono::milliseconds(std::stoi(delay)));
    wrapper.insert(wrapper.end(), {std::filesystem::read_symlink("/proc/self/exe"), "client",
                                   proxy ? proxy->Url() : sandbox.Url(), folder.Path(), mode, seconds});
    const pid_t client = StartClient(std::move(wrapper), environment);
    int status = 0;
    while (::waitpid(client, &status, WNOHANG) == 0) {
        Platform::PumpEvents(10_ms);
        FrameLoop::RunFrame();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto isMode = [&](std::size_t index) {
        return arguments.size() > index && std::ranges::find(Modes, arguments[index]) != Modes.end();
    };
    try {
        if (arguments.size() == 1 && arguments[0] == "first-frame") {
            // Nothing listens there: the first frame comes before any request.
            RunClient("http://127.0.0.1:9", arguments[0], 0);
        } else if (arguments.size() == 5 && arguments[0] == "client" && isMode(3)) {
            Paths::SetDataDirectory(arguments[2]);
            RunClient(arguments[1], arguments[3], std::stoi(arguments[4]));
        } else if (isMode(0) && arguments.size() >= 2 && (arguments.size() == 2 || arguments[2] == "--")) {
            return HostSandbox(arguments[0], arguments[1],
                               {arguments.begin() + std::min<std::size_t>(3, arguments.size()), arguments.end()});
        } else {
            std::fputs(Usage, stderr);
            return 2;
        }
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexo-probe: %s\n", error.what());
        return 1;
    }
}
