/*
 * Holds the instantiated slices by name and moves them from one screen to the next in two phases.
 * `Prepare` plays the closing animations while it builds the new slices over several frames;
 * `ApplyChanges` then instantiates these, updates the map and calls the hooks. Until it is
 * applied, a prepared change can be taken back with `Abandon`. `BuildAhead` starts slices for
 * later changes in `_ahead`, from which `Prepare` moves those it needs into `_building`.
 */
#include "Core/UI/SliceCache.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Console.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>

namespace VEXO::Core::UI {
namespace {

// The handle is tested at each call, since an earlier hook or a frame in between may have
// destroyed the slice.
void CallHook(const Handle<Slice>& slice, void (Slice::*hook)()) {
    if (slice)
        Console::Guarded([&] { ((*slice).*hook)(); });
}

/// A slice that is on its way out still stops taps, but no longer acts on them.
void SetInteractable(const Handle<Slice>& slice, bool isInteractable) {
    CanvasGroup(slice->GetNode()).SetInteractable(isInteractable);
}

} // namespace

std::vector<std::string> SliceCache::GetOpenedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, cached] : _instantiatedSlices) {
        if (cached.IsOpened)
            names.push_back(name);
    }
    return names;
}

Handle<Slice> SliceCache::TryGet(const std::string& sliceName) const {
    return _instantiatedSlices.ValueOr(sliceName).Instance;
}

// A slice that is both closed and opened by the change is made anew. Closing {A} and opening {A,
// B} creates both, though A has an instance already.
bool SliceCache::IsCreatedBy(const Change& change, const std::string& sliceName) const {
    return !TryGet(sliceName) || std::ranges::count(change.SlicesToClose, sliceName) > 0;
}

void SliceCache::BuildAhead(const std::vector<std::string>& sliceNames, int changesAhead) {
    for (const std::string& name : sliceNames) {
        if (_instantiatedSlices.contains(name) || _building.contains(name))
            continue;
        // A repeated request can lengthen the stay but not shorten it: with 1 change left and 3
        // asked for it becomes 3, with 3 left and 1 asked for it stays 3.
        if (const auto ahead = _ahead.find(name); ahead != _ahead.end())
            ahead->second.ChangesLeft = std::max(ahead->second.ChangesLeft, changesAhead);
        else
            _ahead.try_emplace(name, AheadSlice{Incubation(name, _parent), changesAhead});
    }
    // One loop at a time serves all of `_ahead`; slices added while it runs are picked up by it.
    if (!_ahead.empty() && !std::exchange(_isBuildingAhead, true))
        BuildAheadInFrames().Forget();
}

Task<> SliceCache::BuildAheadInFrames() {
    // The flag falls however the coroutine ends, also by cancellation; otherwise no later
    // `BuildAhead` could start the loop again.
    const ScopeExit ended([this] { _isBuildingAhead = false; });
    const CancellationToken life = DestroyCancellationToken();
    bool isBuilt = false;
    while (!isBuilt && !_ahead.empty()) {
        co_await NextFrame(life);
        // A preparation builds in its own frames whatever is under way.
        if (_building.empty() && !_ahead.empty())
            isBuilt = Incubation::BuildWhileIdleFor(BuildingTimePerFrame);
    }
}

Task<> SliceCache::Prepare(Change change, CancellationToken token) {
    _building.clear();
    auto ahead = std::exchange(_ahead, {});
    for (const std::string& name : change.SlicesToOpen) {
        Template::Load(name);
        if (!IsCreatedBy(change, name) || _building.contains(name))
            continue;
        if (ahead.contains(name))
            _building.try_emplace(name, std::move(ahead.at(name).Building));
        else
            _building.try_emplace(name, name, _parent);
    }
    // The others stay for a later change, or go now, as does one that this change would have to wait for.
    const auto holdsChange = [this](const Incubation& kept) {
        return std::ranges::any_of(_building, [&](const auto& own) { return kept.IsBuiltBefore(own.second); });
    };
    for (auto& [name, slice] : ahead) {
        // The order of the tests matters: a slice this change uses has been moved from and must
        // not be looked at further. Of the others, one with 1 change left drops to 0 and goes,
        // while one with 2 is kept with 1.
        if (!_building.contains(name) && --slice.ChangesLeft > 0 && !holdsChange(slice.Building))
            _ahead.try_emplace(name, std::move(slice));
    }
    // Emptied here because a coroutine's locals live through its waits; the slices not kept would
    // otherwise stay until the closing animations had ended.
    ahead = {};

    std::vector<Task<>> waits;
    // These calls run the closing hooks and start the animations at once, so slices leave while
    // the new ones are being built.
    for (const std::string& name : change.SlicesToClose)
        waits.push_back(PrepareSliceToClose(name));
    // A slice that is quickly built opens in this very frame, as it would without building.
    if (!Incubation::BuildFor(BuildingTimePerFrame, [this] { return AreNewSlicesBuilt(); }))
        waits.push_back(BuildNewSlices(token));
    for (const auto& [name, incubation] : _building)
        incubation.IsBuilt();
    if (waits.empty())
        co_return;
    // Even without an animation, so that the rest of this frame cannot ask for another screen.
    waits.push_back(NextFrame());
    co_await WithCancellation(WhenAll(std::move(waits)), token);
}

Task<> SliceCache::BuildNewSlices(CancellationToken token) {
    do {
        co_await NextFrame(token);
    } while (!Incubation::BuildFor(BuildingTimePerFrame, [this] { return AreNewSlicesBuilt(); }));
    for (const auto& [name, incubation] : _building)
        incubation.IsBuilt();
}

bool SliceCache::AreNewSlicesBuilt() const {
    return std::ranges::none_of(_building, [](const auto& building) { return building.second.IsUnderWay(); });
}

Task<> SliceCache::PrepareSliceToClose(const std::string& sliceName) {
    const Handle<Slice> slice = TryGet(sliceName);
    // A change closes only slices that `GetOpenedNames` gave, so the one inconsistency left is a slice whose node was
    // destroyed from outside: it is reported, and the change goes on without it.
    if (!slice) {
        Loggers::UILogger.LogError("[SliceCache] Slice " + sliceName + " data is corrupted.");
        return CompletedTask();
    }
    // `Abandon` finds by this flag which slices it has to bring back.
    _instantiatedSlices.at(sliceName).IsClosing = true;
    SetInteractable(slice, false);
    CallHook(slice, &Slice::OnBeforeClose);

    // The animation has also ended when its callback is dropped, as by a slice that replays its sequence.
    const CompletionSource<> finished;
    // Resetting the subscription and destroying its last copy both run the function, so either
    // ends the wait. The result is posted to the frame loop, which keeps the waiting change from
    // resuming inside the animation's callback.
    const auto callback =
        std::make_shared<Subscription>([finished] { FrameLoop::Post([finished] { finished.TrySetResult(); }); });
    Console::Guarded([&] { slice->PlayCloseAnimation([callback] { callback->Reset(); }); });
    return finished.GetTask();
}

void SliceCache::Abandon() {
    _building.clear();
    for (auto& [name, cached] : _instantiatedSlices) {
        // The flag is cleared even when the instance is gone, as the exchange comes first in the
        // test.
        if (!std::exchange(cached.IsClosing, false) || !cached.Instance)
            continue;
        SetInteractable(cached.Instance, true);
        // Without an exit animation nothing has moved, and playing the entrance would make a slice
        // in full view come in again. An entrance caught playing backward turns round where it
        // stands.
        if (*cached.Instance->_playTransitionOutAnimation)
            CallHook(cached.Instance, &Slice::PlayOpenAnimation);
    }
}

// Works before the map is touched: if one slice fails, those already made are destroyed and the
// exception passes on, with the old screen's entries as they were.
OrderedMap<std::string, Handle<Slice>> SliceCache::InstantiateMissing(const Change& change) {
    OrderedMap<std::string, Handle<Slice>> created;
    auto building = std::exchange(_building, {});
    try {
        for (const std::string& name : change.SlicesToOpen) {
            if (!IsCreatedBy(change, name) || created.contains(name))
                continue;
            // The right side of an assignment is evaluated first, so a failing `Instantiate`
            // leaves no empty handle in `created` for the cleanup to call.
            const Handle<Slice> slice = created[name] = building.contains(name)
                                                            ? building.at(name).Instantiate<Slice>()
                                                            : Template::Load(name).Instantiate<Slice>(_parent);
            slice->GetNode().SetName(slice->_name = name);
        }
    } catch (...) {
        for (const auto& [name, slice] : created)
            slice->Destroy();
        throw;
    }
    return created;
}

// Not a coroutine itself: the map is up to date by the time the call returns, and a failure to
// instantiate is thrown straight at the caller.
Task<> SliceCache::ApplyChanges(Change change) {
    const auto created = InstantiateMissing(change);

    std::vector<SliceNotification> notifications;
    for (const std::string& name : change.SlicesToClose) {
        // A slice that is being replaced is cleared even if the change keeps its slices, because
        // the new instance needs the name.
        const bool isKept = change.KeepCached && !created.contains(name);
        // The handle is taken before the entry is erased or overwritten, as `NotifySlices` still
        // has to reach the old instance.
        notifications.push_back({.Instance = TryGet(name), .Clear = !isKept, .OnClose = true});
        _instantiatedSlices.at(name) = {TryGet(name)};
        if (!isKept)
            _instantiatedSlices.erase(name);
    }
    for (const auto& [name, slice] : created)
        _instantiatedSlices[name] = {slice};

    int sortingOrder = 0;
    for (const std::string& name : change.SlicesToOpen) {
        const Handle<Slice> slice = TryGet(name);
        const bool wasOpened = std::exchange(_instantiatedSlices.at(name).IsOpened, true);
        // Undoes what `PrepareSliceToClose` did to a kept slice; without it, the slice would
        // reopen deaf to taps.
        if (!wasOpened)
            SetInteractable(slice, true);
        // The position in the list is the order: {A, B, C} get 0, 1 and 2, slices that stay open
        // included.
        Console::Guarded([&] { slice->SetSortingOrder(sortingOrder++); });
        notifications.push_back({.Instance = slice, .OnOpen = !wasOpened, .OnShow = true});
    }
    return NotifySlices(std::move(notifications));
}

Task<> SliceCache::NotifySlices(std::vector<SliceNotification> notifications) {
    for (const SliceNotification& notification : notifications) {
        if (notification.OnOpen)
            CallHook(notification.Instance, &Slice::OnBeforeOpen);
    }
    // The closing slices get `OnClose` only after this frame, so they remain while the new ones,
    // deactivated by `OnBeforeOpen`, get theirs. A change that opens nothing skips the wait.
    if (std::ranges::any_of(notifications, &SliceNotification::OnOpen))
        co_await NextFrame();

    // Closing slices come first in the list, so a replaced slice has been closed and cleared
    // before its successor opens.
    for (const auto& [slice, clear, onClose, onOpen, onShow] : notifications) {
        if (onClose)
            CallHook(slice, &Slice::OnClose);
        if (clear)
            CallHook(slice, &Slice::Clear);
        if (onOpen)
            CallHook(slice, &Slice::OnOpen);
        if (onShow)
            CallHook(slice, &Slice::OnShow);
        // The flag belongs to the instance: a kept slice that reopens gets `OnShow` again but not
        // this hook.
        if (onShow && slice && !std::exchange(slice->_screenUpdateFinishedOneShotWasRun, true))
            CallHook(slice, &Slice::OnScreenUpdateFinishedOneShot);
    }
}

void SliceCache::DropHidden(const std::function<bool(const std::string&)>& isNeeded) {
    _instantiatedSlices.EraseIf([&](const std::string& name, const CachedSlice& cached) {
        // An open slice is never dropped, whatever `isNeeded` says; it is asked only about hidden
        // ones.
        const bool isDropped = !cached.IsOpened && !isNeeded(name);
        if (isDropped)
            CallHook(cached.Instance, &Slice::Clear);
        return isDropped;
    });
}

} // namespace VEXO::Core::UI
