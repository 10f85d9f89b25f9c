#include "Engine/Json/Shape.h"

#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>
#include <cctype>

namespace VEXO::inline Engine {

namespace {

/// From this many items on, a list is read on several threads.
constexpr std::size_t ParallelItems = 1024;

/// Reads a part of a value, and names the part in the error when it does not fit.
template <class Place>
void ReadPart(const Shape& shape, void* part, const Json& json, Merge merge, const Place& place) {
    try {
        shape.Read(part, json, merge);
    } catch (const FormatError& error) {
        throw JsonError(Json(place).ToString() + ": " + error.what());
    }
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

/// An absent item of a list or map is written as null; only an absent member of a record is left out.
Json WriteItem(const Shape& shape, const void* item) {
    Json json = shape.Write(item);
    if (json.IsMissing())
        return nullptr;
    return json;
}

} // namespace

void Field::Read(void* record, const Json& json, Merge merge) const {
    ReadPart(GetShape(), In(record), json, merge, Key);
}

Schema::Schema(std::initializer_list<Field> fields) : _fields(fields) {}

Schema::Schema(const Schema& base, std::initializer_list<Field> fields) : _fields(base._fields) {
    for (const Field& field : fields) {
        std::erase_if(_fields, [&](const Field& inherited) { return inherited.Key == field.Key; });
        _fields.push_back(field);
    }
}

const Field* Schema::Find(std::string_view key) const {
    const auto found = std::ranges::find(_fields, key, &Field::Key);
    return found == _fields.end() ? nullptr : &*found;
}

const Field* Schema::FindIgnoringCase(std::string_view key) const {
    if (const Field* exact = Find(key))
        return exact;
    const auto found =
        std::ranges::find_if(_fields, [&](const Field& field) { return EqualsIgnoringCase(field.Key, key); });
    return found == _fields.end() ? nullptr : &*found;
}

void NullableShape::Read(void* value, const Json& json, Merge merge) const {
    const bool hasValue = json.HasValue();
    if (!hasValue || merge == Merge::Replace)
        Clear(value);
    if (hasValue)
        Inner().Read(Open(value), json, merge);
}

Json NullableShape::Write(const void* value) const {
    const void* inner = Peek(value);
    return inner ? Inner().Write(inner) : Json();
}

void NullableShape::Unshare(void* value) const {
    if (Peek(value))
        Inner().Unshare(Open(value));
}

void CompositeShape::Read(void* value, const Json& json, Merge merge) const {
    const bool hasValue = json.HasValue();
    if (!hasValue || merge == Merge::Replace)
        Clear(value);
    if (hasValue)
        Populate(value, json, merge);
}

void ListShape::Populate(void* list, const Json& change, Merge) const {
    if (const Json::KeptItems* kept = change.KeptText())
        return Detail::ReadKeptItems(*this, list, Size(list), *kept);
    const Json::Array& items = change.Items();
    const Shape& shape = Item();
    const std::size_t first = Size(list);
    Resize(list, first + items.size());
    const auto read = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index)
            ReadPart(shape, At(list, first + index), items[index], Merge::Replace, index);
    };
    // Items are read each into its own place, so a long list, such as a large account's cards, is read in slices on
    // several threads.
    if (items.size() < ParallelItems)
        read(0, items.size());
    else
        WorkerPool::Shared().ForEachRange(items.size(), ParallelItems / 2, read);
}

Json ListShape::Write(const void* list) const {
    Json::Array items(Size(list));
    for (std::size_t index = 0; index < items.size(); ++index)
        items[index] = WriteItem(Item(), At(const_cast<void*>(list), index));
    return items;
}

void ListShape::Unshare(void* list) const {
    for (std::size_t index = 0; index < Size(list); ++index)
        Item().Unshare(At(list, index));
}

void MapShape::Populate(void* map, const Json& change, Merge merge) const {
    for (const auto& [key, value] : change.Members()) {
        if (!value.IsMissing())
            ReadPart(Item(), Entry(map, key), value, merge, key);
    }
}

Json MapShape::Write(const void* map) const {
    Json::Object members(Size(map));
    for (std::size_t index = 0; index < members.size(); ++index)
        members[index] = {KeyAt(map, index), WriteItem(Item(), At(const_cast<void*>(map), index))};
    return members;
}

void MapShape::Unshare(void* map) const {
    for (std::size_t index = 0; index < Size(map); ++index)
        Item().Unshare(At(map, index));
}

void RecordShape::Populate(void* record, const Json& change, Merge merge) const {
    const std::vector<Field>& fields = Keys().Fields();
    // Keys mostly arrive in the order of the table, so each search starts behind the last match.
    std::size_t next = 0;
    for (const auto& [key, value] : change.Members()) {
        if (value.IsMissing())
            continue;
        for (std::size_t tried = 0; tried < fields.size(); ++tried) {
            next = next == fields.size() ? 0 : next;
            if (const Field& field = fields[next++]; field.Key == key) {
                field.Read(record, value, merge);
                break;
            }
        }
    }
}

Json RecordShape::Write(const void* record) const {
    Json::Object members;
    for (const Field& field : Keys().Fields()) {
        if (Json value = field.Write(record); value.HasValue())
            members.emplace_back(std::string(field.Key), std::move(value));
    }
    return members;
}

void RecordShape::Unshare(void* record) const {
    for (const Field& field : Keys().Fields())
        field.GetShape().Unshare(field.In(record));
}

std::int64_t Detail::ReadEnum(const Json& json, const EnumTable* names) {
    if (names && json.IsString()) {
        for (const auto& member : names->Members()) {
            if (EqualsIgnoringCase(member.Name, json.AsString()))
                return member.Value;
        }
    }
    return json.AsInt();
}

} // namespace VEXO::inline Engine
