#include "Engine/Json/SlicedParse.h"

#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace VEXO::inline Engine {

namespace {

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
};

/// An array is sliced only when it has at least this many items and none of them is more than this share of it.
constexpr std::size_t SlicedItems = 16;
constexpr std::size_t LargestItemShare = 8;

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

/// The array of the most bytes whose items are many and each small beside it, with a cut about every `sliceBytes`; none
/// when there is no such array or the brackets and quotes do not pair up, which leaves the text to a whole parse.
std::optional<LongArray> FindLongArray(std::string_view text, std::size_t sliceBytes) {
    struct Level {
        bool IsArray = false;
        std::size_t Open = 0;
        std::size_t Item = 0;
        std::size_t ItemStart = 0;
        std::size_t LargestItem = 0;
        bool HasItem = false;
        std::size_t LastCut = 0;
        std::vector<std::size_t> Cuts;
    };
    std::vector<Level> levels;
    std::optional<LongArray> longest;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        switch (character) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
            break;
        case '"':
            if (!levels.empty())
                levels.back().HasItem = true;
            at = EndOfString(text, at);
            if (at == std::string_view::npos)
                return std::nullopt;
            break;
        case '[':
        case '{':
            if (levels.size() > Json::MaxDepth)
                return std::nullopt;
            if (!levels.empty())
                levels.back().HasItem = true;
            levels.push_back({.IsArray = character == '[', .Open = at, .ItemStart = at + 1, .LastCut = at});
            break;
        case ',': {
            if (levels.empty())
                return std::nullopt;
            Level& level = levels.back();
            level.LargestItem = std::max(level.LargestItem, at - level.ItemStart);
            ++level.Item;
            level.ItemStart = at + 1;
            if (level.IsArray && at - level.LastCut >= sliceBytes) {
                level.Cuts.push_back(at);
                level.LastCut = at;
            }
            break;
        }
        case ']':
        case '}': {
            if (levels.empty() || levels.back().IsArray != (character == ']'))
                return std::nullopt;
            Level& level = levels.back();
            level.LargestItem = std::max(level.LargestItem, at - level.ItemStart);
            const std::size_t bytes = at - level.Open;
            const std::size_t items = level.HasItem ? level.Item + 1 : 0;
            if (level.IsArray && !level.Cuts.empty() && items >= SlicedItems &&
                level.LargestItem * LargestItemShare <= bytes && (!longest || bytes > longest->Close - longest->Open)) {
                longest =
                    LongArray{.Open = level.Open, .Close = at, .Depth = levels.size(), .Cuts = std::move(level.Cuts)};
                for (std::size_t outer = 0; outer + 1 < levels.size(); ++outer)
                    longest->Path.push_back(levels[outer].Item);
            }
            levels.pop_back();
            break;
        }
        default:
            if (!levels.empty())
                levels.back().HasItem = true;
        }
    }
    if (!levels.empty())
        return std::nullopt;
    return longest;
}

} // namespace

Json ParseInSlices(std::string_view text, std::size_t sliceBytes) {
    const std::optional<LongArray> found = FindLongArray(text, std::max<std::size_t>(sliceBytes, 1));
    if (!found)
        return Json::Parse(text);

    // The text around the array, with an empty one in its place, is one more piece of work beside the slices.
    std::string around;
    around.reserve(text.size() - (found->Close - found->Open) + 1);
    around.append(text.substr(0, found->Open)).append("[]").append(text.substr(found->Close + 1));

    // Each slice is parsed inside as many arrays as held the long one, so that its items may nest only as deep as
    // they could in the whole text.
    const std::size_t sliceCount = found->Cuts.size() + 1;
    std::vector<std::optional<Json::Array>> slices(sliceCount);
    const auto parseSlice = [&](std::size_t slice) -> std::optional<Json::Array> {
        const std::size_t begin = slice == 0 ? found->Open + 1 : found->Cuts[slice - 1] + 1;
        const std::size_t end = slice + 1 == sliceCount ? found->Close : found->Cuts[slice];
        std::string wrapped(found->Depth, '[');
        wrapped.append(text.substr(begin, end - begin)).append(found->Depth, ']');
        std::optional<Json> parsed = Json::TryParse(wrapped);
        if (!parsed)
            return std::nullopt;
        Json* items = &*parsed;
        for (std::size_t level = 1; level < found->Depth; ++level)
            items = &items->EditItems().front();
        // "[]" parses, but an empty slice is a comma too many.
        if (items->Size() == 0)
            return std::nullopt;
        return std::move(items->EditItems());
    };
    std::optional<Json> outside;
    WorkerPool::Shared().ForEachRange(sliceCount + 1, 1, [&](std::size_t first, std::size_t end) {
        for (std::size_t piece = first; piece < end; ++piece) {
            if (piece == 0)
                outside = Json::TryParse(around);
            else
                slices[piece - 1] = parseSlice(piece - 1);
        }
    });

    // Any piece that does not parse leaves the text to a whole parse, which tells the error as it always has.
    if (!outside || !std::ranges::all_of(slices, [](const auto& slice) { return slice.has_value(); }))
        return Json::Parse(text);
    Json* place = &*outside;
    for (const std::size_t position : found->Path) {
        if (place->IsArray() && position < place->Size())
            place = &place->EditItems()[position];
        else if (place->IsObject() && position < place->Size())
            place = &place->EditMembers()[position].Value;
        else
            return Json::Parse(text);
    }
    if (!place->IsArray() || place->Size() != 0)
        return Json::Parse(text);

    std::size_t itemCount = 0;
    for (const auto& slice : slices)
        itemCount += slice->size();
    Json::Array items;
    items.reserve(itemCount);
    for (auto& slice : slices)
        std::ranges::move(*slice, std::back_inserter(items));
    *place = Json(std::move(items));
    // As parsed values are: only the containers on the way to the items were edited, and the items are still frozen.
    outside->Freeze();
    return std::move(*outside);
}

} // namespace VEXO::inline Engine
