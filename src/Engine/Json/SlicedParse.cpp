#include "Engine/Json/SlicedParse.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Json/JsonBuilder.h"
#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <optional>

namespace VEXO::inline Engine {

namespace {

/// An array is sliced only when it has at least this many items and none of them is more than this share of it.
constexpr std::size_t SlicedItems = 16;
constexpr std::size_t LargestItemShare = 8;
/// A slice is parsed ahead only when it is at most this many times the slice's size: one that holds a whole item
/// far larger, such as a reply's record of many cards, is left to its own array's slices.
constexpr std::size_t MostAheadSlices = 2;

/// The characters at which the scan stops: it passes the rest of a number, a literal, a colon and the blanks after
/// them at once, since a long list is mostly those, and they neither open, close nor divide anything.
constexpr std::array<bool, 256> StopsScan = [] {
    std::array<bool, 256> stops{};
    for (const char character : std::string_view("\"[]{},"))
        stops[static_cast<unsigned char>(character)] = true;
    return stops;
}();

/// Frees a text's room: assigning an empty text would keep it.
void Free(std::string& text) {
    std::string().swap(text);
}

/// The offset of the quote that closes the string opened at `open`; `npos` when none does.
std::size_t EndOfString(std::string_view text, std::size_t open) {
    for (std::size_t quote = open;;) {
        quote = text.find('"', quote + 1);
        if (quote == std::string_view::npos)
            return quote;
        // The opening quote ends the run of backslashes at the latest.
        std::size_t backslashes = 0;
        while (text[quote - 1 - backslashes] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
    }
}

/// Counts the items of a slice that is kept as text, checking it as a parse would: its nesting, its numbers.
class ItemCounter : public ParserEvents {
public:
    explicit ItemCounter(std::size_t depth) : _depth(depth) {}

    std::size_t Count() const { return _count; }

    bool on_array_begin(Error&) { return ++_level, true; }
    bool on_array_end(std::size_t size, Error&) {
        if (_level-- == _depth)
            _count = size;
        return true;
    }
    bool on_object_begin(Error&) { return ++_level, true; }
    bool on_object_end(std::size_t, Error&) { return --_level, true; }
    bool on_key_part(Text, std::size_t, Error&) { return true; }
    bool on_key(Text, std::size_t, Error&) { return true; }
    bool on_string_part(Text, std::size_t, Error&) { return true; }
    bool on_string(Text, std::size_t, Error&) { return true; }
    bool on_number_part(Text part, Error&) {
        _parts.append(part.data(), part.size());
        return true;
    }
    bool on_int64(std::int64_t, Text, Error&) { return _parts.clear(), true; }
    bool on_uint64(std::uint64_t, Text, Error&) { return _parts.clear(), true; }
    bool on_double(double estimate, Text last, Error& error) {
        _parts.append(last.data(), last.size());
        if (Json::Builder::Number(estimate, std::exchange(_parts, {})))
            return true;
        error = boost::json::error::exponent_overflow;
        return false;
    }
    bool on_bool(bool, Error&) { return true; }
    bool on_null(Error&) { return true; }

private:
    std::size_t _depth;
    std::size_t _level = 0;
    std::size_t _count = 0;
    std::string _parts;
};

/// What a slice gave: its items, or only how many there are when they are kept as text.
struct SliceItems {
    Json::Array Parsed;
    std::size_t Count = 0;
};

/// The items of a slice, read inside as many arrays as held its array, so that they may nest only as deep as they
/// could in the whole text; none when they are no JSON, or none at all (an empty slice is a comma too many).
std::optional<SliceItems> ReadSlice(std::string_view items, std::size_t depth, bool keepsText) {
    if (keepsText) {
        boost::json::basic_parser<ItemCounter> counter(JsonParseOptions(), depth);
        if (!WriteWrapped(counter, items, depth) || counter.handler().Count() == 0)
            return std::nullopt;
        return SliceItems{.Count = counter.handler().Count()};
    }
    boost::json::basic_parser<Json::Builder> parser(JsonParseOptions());
    if (!WriteWrapped(parser, items, depth))
        return std::nullopt;
    Json parsed = parser.handler().TakeResult();
    Json* inner = &parsed;
    for (std::size_t level = 1; level < depth; ++level)
        inner = &inner->EditItems().front();
    if (inner->Size() == 0)
        return std::nullopt;
    SliceItems read{.Parsed = std::move(inner->EditItems())};
    read.Count = read.Parsed.size();
    return read;
}

/// A slice read on a worker while the rest of the text arrives. Whoever needs it first reads it.
class SliceAhead {
public:
    /// The items are copied, unless `keeper` keeps them where they are.
    SliceAhead(std::string_view items, std::shared_ptr<const void> keeper, std::size_t depth, bool keepsText)
        : _copy(keeper ? std::string() : std::string(items)),
          _items(keeper ? items : _copy),
          _keeper(std::move(keeper)),
          _depth(depth),
          KeepsText(keepsText) {}
    SliceAhead(const SliceAhead&) = delete;

    /// Reads it, unless another thread has begun to or it is no longer wanted.
    void RunIfWaiting() {
        {
            const std::scoped_lock guard(_lock);
            if (_stage != Stage::Waiting)
                return;
            _stage = Stage::Running;
        }
        std::optional<SliceItems> read = ReadSlice(_items, _depth, KeepsText);
        {
            const std::scoped_lock guard(_lock);
            _read = std::move(read);
            LetGo();
            _stage = Stage::Done;
        }
        _done.notify_all();
    }

    /// What it gave, read here if nobody has begun yet, or once the thread that began has done.
    std::optional<SliceItems> Take() {
        RunIfWaiting();
        std::unique_lock guard(_lock);
        _done.wait(guard, [this] { return _stage == Stage::Done; });
        return std::move(_read);
    }

    void Abandon() {
        const std::scoped_lock guard(_lock);
        if (_stage == Stage::Waiting) {
            LetGo();
            _stage = Stage::Done;
        }
    }

private:
    enum class Stage { Waiting, Running, Done };

    void LetGo() {
        _items = {};
        Free(_copy);
        _keeper = nullptr;
    }

    std::mutex _lock;
    std::condition_variable _done;
    Stage _stage = Stage::Waiting;
    std::string _copy;
    std::string_view _items;
    std::shared_ptr<const void> _keeper;
    std::size_t _depth;
    std::optional<SliceItems> _read;

public:
    const bool KeepsText;
};

using Aheads = std::vector<std::shared_ptr<SliceAhead>>;

void Abandon(const Aheads& aheads) {
    for (const auto& ahead : aheads) {
        if (ahead)
            ahead->Abandon();
    }
}

/// An array whose items can be parsed apart from the rest of the text.
struct LongArray {
    /// The offsets of its brackets.
    std::size_t Open = 0;
    std::size_t Close = 0;
    /// How many containers hold it, itself included.
    std::size_t Depth = 0;
    /// The position of the item or member that leads to it in each container on the way from the root.
    std::vector<std::size_t> Path;
    /// The commas between its items at which a slice ends and the next begins.
    std::vector<std::size_t> Cuts;
    /// The slice that ends at each cut, when it was parsed ahead.
    Aheads Ahead;
};

} // namespace

/// Finds the arrays whose items are many and each small beside them, with a cut about every `sliceBytes`, reading on
/// from where it stopped as more of the text arrives: every such array that no other such array holds, so that a reply
/// of two long lists, such as cards and items of about the same size, has both sliced. It finds none when there is no
/// such array or the brackets and quotes do not pair up, which leaves the text to a whole parse.
struct SlicedParser::Scan {
    struct Level {
        bool IsArray = false;
        std::size_t Open = 0;
        std::size_t Item = 0;
        std::size_t ItemStart = 0;
        std::size_t LargestItem = 0;
        bool HasItem = false;
        std::size_t LastCut = 0;
        std::vector<std::size_t> Cuts;
        Aheads Ahead;
    };

    /// Slices are read ahead when `ahead` says how: parsed, or only checked for text that keeps its items.
    Scan(std::size_t sliceBytes, std::optional<bool> ahead)
        : SliceBytes(std::max<std::size_t>(sliceBytes, 1)), Ahead(ahead) {}
    Scan(const Scan&) = delete;
    ~Scan() { Reset(); }

    void Reset() {
        for (const Level& level : Levels)
            Abandon(level.Ahead);
        for (const LongArray& array : Arrays)
            Abandon(array.Ahead);
        Levels.clear();
        Arrays.clear();
        At = 0;
        IsBroken = false;
        const std::scoped_lock guard(StartedLock);
        Abandon(Started);
        Started.clear();
    }

    /// Any thread: no slice starts ahead from now on, and none that has not begun will. One that a worker has begun
    /// runs to its end and then lets go of what it read.
    void StopAhead() {
        const std::scoped_lock guard(StartedLock);
        IsStopped = true;
        Abandon(Started);
        Started.clear();
    }

    /// Stops at the opening quote of a string that has not arrived whole, and goes on from there next time.
    void Read(std::string_view text) {
        for (; !IsBroken && At < text.size(); ++At) {
            const char character = text[At];
            switch (character) {
            case ' ':
            case '\t':
            case '\r':
            case '\n':
                break;
            case '"': {
                const std::size_t end = EndOfString(text, At);
                if (end == std::string_view::npos)
                    return;
                if (!Levels.empty())
                    Levels.back().HasItem = true;
                At = end;
                break;
            }
            case '[':
            case '{':
                if (Levels.size() > Json::MaxDepth) {
                    IsBroken = true;
                    break;
                }
                if (!Levels.empty())
                    Levels.back().HasItem = true;
                Levels.push_back({.IsArray = character == '[', .Open = At, .ItemStart = At + 1, .LastCut = At});
                break;
            case ',': {
                if (Levels.empty()) {
                    IsBroken = true;
                    break;
                }
                Level& level = Levels.back();
                level.LargestItem = std::max(level.LargestItem, At - level.ItemStart);
                ++level.Item;
                level.ItemStart = At + 1;
                if (level.IsArray && At - level.LastCut >= SliceBytes) {
                    level.Cuts.push_back(At);
                    level.Ahead.push_back(StartAhead(text.substr(level.LastCut + 1, At - level.LastCut - 1)));
                    level.LastCut = At;
                }
                break;
            }
            case ']':
            case '}':
                Close(character);
                break;
            default:
                if (!Levels.empty())
                    Levels.back().HasItem = true;
                while (At + 1 < text.size() && !StopsScan[static_cast<unsigned char>(text[At + 1])])
                    ++At;
            }
        }
    }

    void Close(char character) {
        if (Levels.empty() || Levels.back().IsArray != (character == ']')) {
            IsBroken = true;
            return;
        }
        Level& level = Levels.back();
        level.LargestItem = std::max(level.LargestItem, At - level.ItemStart);
        const std::size_t bytes = At - level.Open;
        const std::size_t items = level.HasItem ? level.Item + 1 : 0;
        if (level.IsArray && !level.Cuts.empty() && items >= SlicedItems &&
            level.LargestItem * LargestItemShare <= bytes) {
            // It takes the place of those found inside it, the last ones found, as it is the longer.
            while (!Arrays.empty() && Arrays.back().Open > level.Open) {
                Abandon(Arrays.back().Ahead);
                Arrays.pop_back();
            }
            LongArray& array = Arrays.emplace_back(LongArray{.Open = level.Open,
                                                             .Close = At,
                                                             .Depth = Levels.size(),
                                                             .Cuts = std::move(level.Cuts),
                                                             .Ahead = std::move(level.Ahead)});
            for (std::size_t outer = 0; outer + 1 < Levels.size(); ++outer)
                array.Path.push_back(Levels[outer].Item);
        } else {
            Abandon(level.Ahead);
        }
        Levels.pop_back();
    }

    std::shared_ptr<SliceAhead> StartAhead(std::string_view items) {
        if (!Ahead || items.size() > MostAheadSlices * SliceBytes || (IsLastRead && !Keeper))
            return nullptr;
        auto ahead = std::make_shared<SliceAhead>(items, Keeper, Levels.size(), *Ahead);
        {
            const std::scoped_lock guard(StartedLock);
            if (IsStopped)
                return nullptr;
            Started.push_back(ahead);
        }
        WorkerPool::Shared().RunDetached([ahead] { ahead->RunIfWaiting(); });
        return ahead;
    }

    /// The arrays in the text's order, once the whole text has been read.
    std::vector<LongArray> Found(std::string_view text) {
        Read(text);
        if (IsBroken || At < text.size() || !Levels.empty())
            return {};
        return std::move(Arrays);
    }

    const std::size_t SliceBytes;
    /// Whether slices are read ahead, and whether they keep their text.
    const std::optional<bool> Ahead;
    /// Keeps the text that is read where it is, so that the slices read ahead need no copy of their own; null when
    /// the text may move or go.
    std::shared_ptr<const void> Keeper;
    /// Set for the last read, of the whole text: without a keeper, its slices are parsed with the rest, since a copy
    /// of each for a worker would cost more than the worker saves.
    bool IsLastRead = false;
    /// Every slice started ahead since the last reset, so that a parse that ends or is let go leaves none to run.
    std::mutex StartedLock;
    Aheads Started;
    bool IsStopped = false;
    std::vector<Level> Levels;
    /// In the text's order, none inside another.
    std::vector<LongArray> Arrays;
    std::size_t At = 0;
    bool IsBroken = false;
};

namespace {

/// The place of an array's items in the text around the arrays, where it is empty; null when it is not there.
Json* PlaceOf(Json& outside, const LongArray& array) {
    Json* place = &outside;
    for (const std::size_t position : array.Path) {
        if (place->IsArray() && position < place->Size())
            place = &place->EditItems()[position];
        else if (place->IsObject() && position < place->Size())
            place = &place->EditMembers()[position].Value;
        else
            return nullptr;
    }
    return place->IsArray() && place->Size() == 0 ? place : nullptr;
}

/// The whole value; with an owner of the text, the long arrays keep their items as text in it.
Json ParseAround(std::string_view text, const std::vector<LongArray>& found, std::shared_ptr<const void> owner) {
    const bool keepsText = owner != nullptr;
    // The text around the arrays, with an empty one in the place of each, is one more piece of work beside the slices.
    std::string around;
    std::size_t inside = 0;
    for (const LongArray& array : found)
        inside += array.Close - array.Open;
    around.reserve(text.size() - inside + found.size());
    std::size_t from = 0;
    for (const LongArray& array : found) {
        around.append(text.substr(from, array.Open - from)).append("[]");
        from = array.Close + 1;
    }
    around.append(text.substr(from));

    // Each slice of each array, in the text's order.
    struct Slice {
        const LongArray* Array;
        std::size_t Index;
        std::optional<SliceItems> Items;
    };
    std::vector<Slice> slices;
    for (const LongArray& array : found) {
        for (std::size_t index = 0; index <= array.Cuts.size(); ++index)
            slices.push_back({&array, index, std::nullopt});
    }
    const auto textOf = [&](const LongArray& array, std::size_t slice) {
        const std::size_t begin = slice == 0 ? array.Open + 1 : array.Cuts[slice - 1] + 1;
        const std::size_t end = slice == array.Cuts.size() ? array.Close : array.Cuts[slice];
        return text.substr(begin, end - begin);
    };
    const auto parseSlice = [&](const LongArray& array, std::size_t slice) -> std::optional<SliceItems> {
        if (slice < array.Ahead.size() && array.Ahead[slice] && array.Ahead[slice]->KeepsText == keepsText)
            return array.Ahead[slice]->Take();
        return ReadSlice(textOf(array, slice), array.Depth, keepsText);
    };
    std::optional<Json> outside;
    WorkerPool::Shared().ForEachRange(slices.size() + 1, 1, [&](std::size_t first, std::size_t end) {
        for (std::size_t piece = first; piece < end; ++piece) {
            if (piece == 0) {
                outside = Json::TryParse(around);
            } else {
                Slice& slice = slices[piece - 1];
                slice.Items = parseSlice(*slice.Array, slice.Index);
            }
        }
    });

    // Any piece that does not parse leaves the text to a whole parse, which tells the error as it always has.
    if (!outside || !std::ranges::all_of(slices, [](const Slice& slice) { return slice.Items.has_value(); }))
        return Json::Parse(text);
    // None holds another, so filling one leaves the way to the others as it was.
    auto slice = slices.begin();
    for (const LongArray& array : found) {
        Json* place = PlaceOf(*outside, array);
        if (!place)
            return Json::Parse(text);
        const auto arrayEnd =
            std::find_if(slice, slices.end(), [&](const Slice& next) { return next.Array != &array; });
        if (keepsText) {
            Json::KeptItems kept{.Owner = owner, .Depth = array.Depth};
            for (; slice != arrayEnd; ++slice) {
                kept.Slices.push_back(textOf(array, slice->Index));
                kept.Counts.push_back(slice->Items->Count);
            }
            *place = Json::KeepingItems(std::move(kept));
            continue;
        }
        std::size_t itemCount = 0;
        for (auto counted = slice; counted != arrayEnd; ++counted)
            itemCount += counted->Items->Count;
        Json::Array items;
        items.reserve(itemCount);
        for (; slice != arrayEnd; ++slice)
            std::ranges::move(slice->Items->Parsed, std::back_inserter(items));
        *place = Json(std::move(items));
    }
    // As parsed values are: only the containers on the way to the items were edited, and the items are still frozen.
    outside->Freeze();
    return std::move(*outside);
}

} // namespace

Json ParseInSlices(std::string_view text, std::size_t sliceBytes, std::shared_ptr<const void> owner) {
    SlicedParser::Scan scan(sliceBytes, std::nullopt);
    const std::vector<LongArray> found = scan.Found(text);
    return found.empty() ? Json::Parse(text) : ParseAround(text, found, std::move(owner));
}

/// The pieces of the text on their way to the worker that scans them, and what it has been given: its own copy, or the
/// bytes where their keeper keeps them.
struct SlicedParser::Feed {
    /// The bytes that are new, copied; or, with a keeper, the whole text so far, where it is kept. An empty one without
    /// a keeper begins afresh.
    struct Piece {
        std::string Copied;
        std::string_view Kept;
        std::shared_ptr<const void> Keeper;
    };

    Feed(std::size_t sliceBytes, bool keepsText) : Scanned(sliceBytes, keepsText) {}

    /// Scans what has come since the last time, and then whatever comes meanwhile, until nothing is left. One job at
    /// a time; once `Finish` has begun, a job that has not yet started does nothing.
    void ScanWhatCame() {
        {
            const std::scoped_lock guard(Lock);
            if (State != JobState::Queued)
                return;
            State = JobState::Running;
        }
        for (;;) {
            std::vector<Piece> pieces;
            {
                const std::scoped_lock guard(Lock);
                if (IsClosed || Pieces.empty()) {
                    // A parser let go leaves nothing of its text held here.
                    if (IsClosed)
                        LetGo();
                    State = JobState::None;
                    break;
                }
                pieces = std::exchange(Pieces, {});
            }
            for (Piece& piece : pieces)
                Take(std::move(piece));
            Scanned.Read(Text);
        }
        Idle.notify_all();
    }

    void Take(Piece piece) {
        if (piece.Keeper) {
            Text = piece.Kept;
            Scanned.Keeper = std::move(piece.Keeper);
            Free(Own);
            return;
        }
        if (piece.Copied.empty()) {
            LetGo();
            Scanned.Reset();
            return;
        }
        // The kept bytes become a copy of its own, which it then grows.
        if (Scanned.Keeper) {
            Own.assign(Text);
            Scanned.Keeper = nullptr;
        }
        Own.append(piece.Copied);
        Text = Own;
    }

    void LetGo() {
        Text = {};
        Free(Own);
        Scanned.Keeper = nullptr;
    }

    enum class JobState { None, Queued, Running };

    std::mutex Lock;
    std::condition_variable Idle;
    /// What the worker has not taken yet.
    std::vector<Piece> Pieces;
    JobState State = JobState::None;
    bool IsClosed = false;
    /// The worker's own: the text so far, in its copy or where the scan's keeper keeps it, and the scan of it.
    std::string_view Text;
    std::string Own;
    Scan Scanned;
};

SlicedParser::SlicedParser(std::size_t sliceBytes, bool keepsText)
    : _feed(std::make_shared<Feed>(sliceBytes, keepsText)) {}

SlicedParser::~SlicedParser() {
    // A job still under way owns the feed with it, and stops at its next piece; the slices it started stop too.
    {
        const std::scoped_lock guard(_feed->Lock);
        _feed->IsClosed = true;
        _feed->Pieces.clear();
    }
    _feed->Scanned.StopAhead();
}

void SlicedParser::Read(std::string_view text, std::shared_ptr<const void> keeper) {
    Feed::Piece piece;
    if (!text.empty()) {
        if (text.size() <= _handed)
            return;
        if (keeper)
            piece = {.Kept = text, .Keeper = std::move(keeper)};
        else
            piece.Copied.assign(text.substr(_handed));
    }
    _handed = text.size();
    {
        const std::scoped_lock guard(_feed->Lock);
        if (_feed->IsClosed)
            return;
        _feed->Pieces.push_back(std::move(piece));
        if (_feed->State != Feed::JobState::None)
            return;
        _feed->State = Feed::JobState::Queued;
    }
    WorkerPool::Shared().RunDetached([feed = _feed] { feed->ScanWhatCame(); });
}

Json SlicedParser::Finish(std::string_view text, std::shared_ptr<const void> owner) {
    {
        std::unique_lock guard(_feed->Lock);
        _feed->IsClosed = true;
        _feed->Pieces.clear();
        // A job that has not begun is not waited for: the rest of the text is scanned here instead.
        if (_feed->State == Feed::JobState::Queued)
            _feed->State = Feed::JobState::None;
        _feed->Idle.wait(guard, [this] { return _feed->State == Feed::JobState::None; });
    }
    // The scan's offsets are the text's, whose first bytes are the ones it was given.
    _feed->LetGo();
    Scan& scan = _feed->Scanned;
    // However it ends, the parse leaves no slice to run after it, nor the text held.
    const ScopeExit ended([&scan] {
        scan.Reset();
        scan.Keeper = nullptr;
    });
    scan.Keeper = owner;
    scan.IsLastRead = true;
    const std::vector<LongArray> found = scan.Found(text);
    return found.empty() ? Json::Parse(text) : ParseAround(text, found, std::move(owner));
}

} // namespace VEXO::inline Engine
