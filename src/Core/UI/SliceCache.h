#pragma once

#include "Core/UI/Slice.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Incubation.h"

namespace VEXO::Core::UI {

/// The live slices by name. A change of screen has two phases: the preparation loads layouts, builds the nodes of the
/// new slices out of sight, a few milliseconds in each frame, and plays closing animations, and can be abandoned; the
/// application makes the new slices' components, closes and opens. A hook of a slice that throws is reported, and the
/// change goes on.
class SliceCache final : public Lifetime {
public:
    struct Change {
        std::vector<std::string> SlicesToClose;
        std::vector<std::string> SlicesToOpen;
        /// Whether the closing slices stay, hidden, to be opened again as they are.
        bool KeepCached = false;
    };

    /// Slices are created inside `parent`.
    explicit SliceCache(Node parent) : _parent(std::move(parent)) {}

    std::vector<std::string> GetOpenedNames() const;
    /// Open or not; empty when there is none.
    Handle<Slice> TryGet(const std::string& sliceName) const;

    /// How long the building of new slices may take in one frame.
    static constexpr TimeSpan BuildingTimePerFrame = 6_ms;

    /// Starts building the nodes of slices that are neither live nor being built, a few milliseconds in each frame in
    /// which no change is being prepared and no other work waits for the main thread, so that the change that opens
    /// them finds them built. A preparation takes those that it opens; of the others, it drops those that were asked
    /// for that many changes ahead, which a later request can only put off. Throws as `Template::Load` does.
    void BuildAhead(const std::vector<std::string>& sliceNames, int changesAhead = 1);
    /// Fails, before anything has moved, when a layout cannot be loaded or built.
    Task<> Prepare(Change change, CancellationToken token);
    /// Brings back the slices whose closing was prepared but will not be applied.
    void Abandon();
    /// Throws, with nothing changed, when a slice cannot be created. One that is both closed and opened is
    /// replaced by a new one.
    Task<> ApplyChanges(Change change);
    /// Destroys the hidden slices for which `isNeeded` is false.
    void DropHidden(const std::function<bool(const std::string&)>& isNeeded);

private:
    struct CachedSlice {
        Handle<Slice> Instance;
        bool IsOpened = false;
        bool IsClosing = false;
    };

    struct SliceNotification {
        Handle<Slice> Instance;
        bool Clear = false;
        bool OnClose = false;
        bool OnOpen = false;
        bool OnShow = false;
    };

    bool IsCreatedBy(const Change& change, const std::string& sliceName) const;
    Task<> PrepareSliceToClose(const std::string& sliceName);
    Task<> BuildNewSlices(CancellationToken token);
    Task<> BuildAheadInFrames();
    OrderedMap<std::string, Handle<Slice>> InstantiateMissing(const Change& change);
    Task<> NotifySlices(std::vector<SliceNotification> notifications);

    Node _parent;
    OrderedMap<std::string, CachedSlice> _instantiatedSlices;
    /// The new slices of the change being prepared.
    OrderedMap<std::string, Incubation> _building;
    struct AheadSlice {
        Incubation Building;
        /// How many preparations it stays through unopened, this one included.
        int ChangesLeft = 1;
    };

    /// Whether the slices of the change being prepared are built, or faulty.
    bool AreNewSlicesBuilt() const;

    /// Slices built ahead of the change that will open them.
    OrderedMap<std::string, AheadSlice> _ahead;
    bool _isBuildingAhead = false;
};

} // namespace VEXO::Core::UI
