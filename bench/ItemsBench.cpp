#include "Engine/Tasks/FrameLoop.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "bench/BigAccount.h"
#include "bench/Frames.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Static/Tables.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

using namespace Game;
using Codes = Sandbox::Items::Codes;

constexpr int InboxEntries = 1000;
constexpr int BatchPacks = 100;
constexpr TimeSpan SettlingTime = 400_ms;

/// The account of the measurements, whose inventory holds `Bench::OwnedItems` cells, with 1,000 entries waiting in the
/// inbox.
class ItemsTour final : public Bench::BigAccountJourney {
public:
    ItemsTour() {
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            Sandbox::Items::Give(host, account, Codes::RandomBpCard, BatchPacks);
            for (int index = 0; index < InboxEntries; ++index)
                Sandbox::Items::SendToInbox(host, account, Bench::CellCodes[index % std::size(Bench::CellCodes)],
                                            1 + index % 3, static_cast<AcquisitionPathFilter>(1 + index % 5));
        });
        EnterHub();
        Advance(SettlingTime);
    }

    /// The longest frame, in ms of wall time, from `act` until `isDone` holds and the screen has settled. The test
    /// clock holds each frame back until the sandbox has answered, and the game handles the answers meanwhile; that
    /// work of the main thread is charged to the frame that follows it, while the time spent only waiting is not: the
    /// game would draw frames then. A batch's answers, which arrive one by one in the game, all land in one wait here,
    /// so its figure is the worst case.
    double LongestFrame(const std::function<void()>& act, const std::function<bool()>& isDone) {
        double longest = 0;
        const auto timedFrame = [&](const std::function<void()>& before) {
            const double waitStart = Bench::ThreadMilliseconds();
            if (!WaitFor([] { return !FrameLoop::HasPendingWork(); }))
                throw InvalidOperationError("A server did not answer");
            const double handling = Bench::ThreadMilliseconds() - waitStart;
            const double start = Bench::WallMilliseconds();
            if (before)
                before();
            Skip(FrameLength);
            const double took = Bench::WallMilliseconds() - start + handling;
            if (std::getenv("VEXO_BENCH_TRACE") && took > 10)
                fprintf(stderr, "frame %.1f ms (answers %.1f), top %s\n", took, handling,
                        Screens().GetTopScreenName().c_str());
            longest = std::max(longest, took);
        };
        timedFrame(act);
        for (int frame = 0; !isDone(); ++frame) {
            if (frame > 60 * 60)
                throw InvalidOperationError("Never done; the top screen is " + Screens().GetTopScreenName());
            timedFrame({});
        }
        for (TimeSpan end = Time::RealtimeSinceStartup() + SettlingTime; Time::RealtimeSinceStartup() < end;)
            timedFrame({});
        return longest;
    }

    /// From the hub to the items screen, which opens on the waiting inbox.
    double OpenInbox() {
        Screens().Navigate(ScreenNames::FantasyTeamMainScreen, true);
        WaitUntilOnTop(ScreenNames::FantasyTeamMainScreen);
        Advance(SettlingTime);
        return LongestFrame([] { Stores().Dispatch(BottomMenuItemTabClickedAction{}); },
                            [&] { return IsOnTop(ScreenNames::ItemScreen) && IsShown("inboxPanel/list/entry0"); });
    }

    /// Loads the inbox page by page, as its list does when it is scrolled onto its end, and returns the longest frame.
    double LoadWholeInbox() {
        double longest = 0;
        for (int page = 0; GetState().InboxHasStillItemsToLoad && page < InboxEntries; ++page) {
            const auto listed = GetState().InboxItems.size();
            const auto& entries = GetState().ExpandedInboxItems->ItemsExpanded;
            const auto last = entries.back()->Id();
            longest =
                std::max(longest, LongestFrame([last] { Stores().Dispatch(InboxScrollReachedLastItemAction{last}); },
                                               [&] { return GetState().InboxItems.size() > listed; }));
        }
        return longest;
    }

    double OpenInventory() {
        return LongestFrame([] { Stores().Dispatch(ItemsScreenInventoryTabOpenedAction{}); },
                            [&] { return IsShown("inventoryPanel/grid"); });
    }

    /// One frame after another of a fast glide up and down a list, as `ScrollingFrame` does, on the main thread's
    /// clock.
    /// Returns how far the list went, which must not be 0.
    float Glide(const std::string& path, int frames, Bench::FrameTimes& times) {
        auto& list = *Find(path).GetComponent<Game::UI::BaseAdaptiveScroll>();
        constexpr float Stride = 60;
        float offset = 0;
        float step = Stride;
        float farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const float end = list.GetContentViewMaxSize() - list.GetScrollViewMaxSize();
            if (offset + step < 0 || offset + step > end)
                step = -step;
            list.Viewport().SetOffset(offset = std::clamp(offset + step, 0.f, std::max(end, 0.f)));
            times.Time([&] { Step(); });
            farthest = std::max(farthest, list.Viewport().Offset());
        }
        return farthest;
    }

    /// Raises the cap on what is ticked at once to the batch's size, as a server may.
    void AllowBatchesOf(int packs) {
        Json constants = Sandbox::Tables::All()["CONSTANTS"];
        constants["INVENTORY_ITEM_SELECT_MAX_COUNT"] = Json(static_cast<double>(packs));
        Sandbox::ResourceList resources;
        resources.Send(Server::ResourceEnums::StaticCONSTANTS, constants);
        LocalServer.Push(User.Id, resources);
        Advance(SettlingTime);
    }

    /// Confirms a batch of the drawn BP packs, as the confirmation does, and times it up to its result screen.
    double OpenBatch() {
        const auto& items = GetState().ExpandedItems.Get();
        const auto packs = std::ranges::find(items, Codes::RandomBpCard, &ItemExpanded::ItemCode);
        if (packs == items.end() || (*packs)->Count() < BatchPacks)
            throw InvalidOperationError("The batch's packs are not held");
        const auto item = *packs;
        return LongestFrame(
            [&] { Stores().Dispatch(MultiOpenConfirmedAction{{item}, {{item->Id(), BatchPacks}}, BatchPacks}); },
            [&] { return IsOnTop(ScreenNames::RandomCurrencyPackResultScreen); });
    }

    static std::size_t InboxListed() { return GetState().InboxItems.size(); }
    static std::size_t Cells() { return GetState().ExpandedItems->size(); }

private:
    static const ItemsState& GetState() { return Stores().GetState<ItemsState>(); }
};

/// The items screen of a big account: `inbox_open_ms` and `inventory_open_ms` are the longest frames while each tab
/// opens, in wall time, and must stay under 50; `inbox_scroll_p99_ms` and `inventory_scroll_p99_ms` are the main
/// thread's work per frame of a glide down each list, under 4. Painting is not in it: the stage draws nothing here.
void ItemsScreen(benchmark::State& state) {
    ItemsTour tour;
    const auto scroll = [&](const std::string& name, const std::string& path) {
        Bench::FrameTimes frames;
        state.counters[name + "_glided"] = tour.Glide(path, 600, frames);
        frames.Report(state);
        state.counters[name + "_scroll_p99_ms"] = state.counters["p99_ms"];
        for (const auto* shared : {"median_ms", "p99_ms", "median_of_frame", "p99_of_frame"})
            state.counters.erase(shared);
    };
    for (auto _ : state) {
        state.counters["inbox_open_ms"] = tour.OpenInbox();
        state.counters["inbox_page_ms"] = tour.LoadWholeInbox();
        scroll("inbox", "inboxPanel/list");
        state.counters["inbox_entries"] = static_cast<double>(tour.InboxListed());

        state.counters["inventory_open_ms"] = tour.OpenInventory();
        scroll("inventory", "inventoryPanel/grid");
        state.counters["inventory_cells"] = static_cast<double>(tour.Cells());
    }
}
BENCHMARK(ItemsScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// `batch_ms` is the longest frame, in wall time, from confirming a batch of 100 packs to its result screen; it must
/// stay under 50.
void MultiOpenBatch(benchmark::State& state) {
    ItemsTour tour;
    tour.OpenInbox();
    tour.AllowBatchesOf(BatchPacks);
    for (auto _ : state)
        state.counters["batch_ms"] = tour.OpenBatch();
}
BENCHMARK(MultiOpenBatch)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
