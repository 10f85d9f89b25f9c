#include "Core/DataBroker/ResourceSerializer.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace VEXO::Core {

namespace {

/// These paths only say which part of a static table was asked for; the body is the whole value.
constexpr std::string_view ExcludedPatches[] = {"GLOBAL", "crest", "jersey", "stadiums", "traits"};
constexpr std::string_view ExcludedPatchesResource = "StaticLIVE_PERFORMANCE";

constexpr std::string_view IdKey = "_id";
constexpr std::size_t ObjectIdLength = 24;

using Segments = std::span<const std::string>;

bool IsObjectId(std::string_view text) {
    return text.size() == ObjectIdLength &&
           std::ranges::all_of(text, [](unsigned char character) { return std::isxdigit(character); });
}

bool IsEmptyChange(const Json& change) {
    if (change.IsArray() || change.IsObject())
        return change.Size() == 0;
    return change.ToString().empty();
}

bool IsWholeValuePath(const Json& record) {
    return std::ranges::count(ExcludedPatches, record["path"].ToString()) != 0 ||
           record["resource"].ToString() == ExcludedPatchesResource;
}

/// A value of any type.
struct Place {
    void* Value;
    const Shape* Type;

    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(Type);
    }

    /// The type behind every optional and `Ref`, if it is of this kind.
    template <class Kind>
    const Kind* Holds() const {
        const auto* nullable = As<NullableShape>();
        return nullable ? Place{nullptr, &nullable->Inner()}.Holds<Kind>() : As<Kind>();
    }

    bool IsNull() const {
        const auto* nullable = As<NullableShape>();
        return nullable && !nullable->Peek(Value);
    }

    /// The value behind every optional and `Ref`, ready to be changed.
    Place Open() const {
        const auto* nullable = As<NullableShape>();
        return nullable ? Place{nullable->Open(Value), &nullable->Inner()}.Open() : *this;
    }

    /// The member of an opened record with this key.
    std::optional<Place> Member(std::string_view key) const {
        const auto* record = As<RecordShape>();
        const Field* field = record ? record->Keys().Find(key) : nullptr;
        return field ? std::optional(Place{field->In(Value), &field->GetShape()}) : std::nullopt;
    }

    void Assign(const Json& json) const { Type->Read(Value, json, Merge::Replace); }
};

/// Applies one record that has a path.
class Patcher {
public:
    explicit Patcher(const Json& record)
        : _resource(record["resource"].ToString()),
          _path(record["path"].ToString()),
          _body(record["body"]),
          _merge(record["delta"].HasValue() && record["delta"].AsBool() ? Merge::Delta : Merge::Replace) {}

    void ApplyTo(Place value) const {
        if (!Strings::Contains(_path, "$")) {
            PatchByPath(value, _body, Strings::Split(_path, "."));
            return;
        }
        const auto* list = value.Holds<ListShape>();
        if (list && Place{nullptr, &list->Item()}.Holds<RecordShape>())
            PatchList(value.Open());
    }

private:
    void PatchList(Place list) const {
        if (_path == "$") {
            PatchItemsById(list);
            return;
        }
        if (const auto parts = Strings::Split(_path.substr(1), "="); parts.size() > 1) {
            if (parts.size() == 2)
                PatchListItem(list, parts[0], parts[1], _body);
            return;
        }

        const auto segments = Strings::Split(_path, ".");
        const Segments rest = Segments(segments).subspan(1);
        if (segments[0] == "$" && ItemKeys(list).Find(rest.front()))
            SetMemberOfItems(list, rest);
        else
            PatchListItem(list, IdKey, _path.substr(1, _path.find('.', 1) - 1), _body, rest);
    }

    void PatchItemsById(Place list) const {
        if (!_body.IsArray()) {
            for (const auto& [id, change] : _body.Members()) {
                if (change.HasValue() && !change.IsObject())
                    throw JsonError("The change of a list item is neither an object nor null.");
                PatchListItem(list, IdKey, id, change);
            }
            return;
        }
        for (const Json& element : _body.Items()) {
            if (element.Members().empty())
                continue;
            if (const auto& [key, change] = element.Members().front(); IsObjectId(key))
                PatchListItem(list, IdKey, key, change);
            else
                PatchListItem(list, IdKey, element[IdKey].ToString(), element);
        }
    }

    void SetMemberOfItems(Place list, Segments segments) const {
        if (_body.IsNull())
            throw InvalidOperationError("Wrong logic path taken");
        for (const auto& [id, value] : _body.Members()) {
            const auto index = GetItemFromList(list, IdKey, id);
            if (!index || segments.size() > 2)
                continue;
            const Place member = ItemAt(list, *index).Open().Member(segments[0]).value();
            if (segments.size() == 1)
                member.Assign(value);
            else if (const auto* map = member.Holds<MapShape>())
                Place{map->Entry(member.Open().Value, segments[1]), &map->Item()}.Assign(value);
        }
    }

    void PatchListItem(Place list, std::string_view key, std::string_view keyValue, const Json& change,
                       Segments memberPath = {}) const {
        const auto& shape = *list.As<ListShape>();
        const auto index = GetItemFromList(list, key, keyValue);
        if (memberPath.empty() && change.Size() == 0) {
            if (index)
                shape.Erase(list.Value, *index);
        } else if (index) {
            PatchByPath(ItemAt(list, *index), change, memberPath);
        } else if (memberPath.empty()) {
            shape.Populate(list.Value, Json::Array(1, change), _merge);
        } else {
            // A change to one member of an item that is not there cannot stand for the whole item: appending it
            // would add a broken item, and failing would lose the other records of the batch. It is left out.
            Loggers::DefaultLogger.LogWarning(
                fmt::format("The resource {} has no item for the path {}, disregarding", _resource, _path));
        }
    }

    void PatchByPath(Place target, const Json& change, Segments segments) const {
        target = target.Open();
        if (segments.empty()) {
            MergeInto(target, change);
        } else if (segments.size() > 1) {
            if (const auto child = Descend(target, segments.front()))
                PatchByPath(*child, change, segments.subspan(1));
            else
                Loggers::DefaultLogger.LogError(
                    fmt::format("No sub-object of {} at {} found, thus cannot update it", _resource, _path));
        } else if (const auto member = target.Member(segments.front()); member && IsEmptyChange(change)) {
            // The server empties a member by sending nothing for it: a list, map or text becomes empty and an
            // optional absent, since keeping the old items would show what is gone. A plain number, flag or date
            // cannot be empty and keeps its value.
            if (member->Type->AdmitsNull())
                member->Assign(nullptr);
        } else {
            MergeInto(target, Json{{segments.front(), change}});
        }
    }

    /// A missing map entry, list or map comes into being on the way; a missing record does not.
    static std::optional<Place> Descend(Place target, const std::string& key) {
        if (const auto* map = target.As<MapShape>()) {
            // A missing entry starts empty: the change belongs to a member further down, so it cannot stand for it.
            const std::size_t sizeBefore = map->Size(target.Value);
            const Place entry{map->Entry(target.Value, key), &map->Item()};
            const bool isNew = map->Size(target.Value) != sizeBefore;
            return isNew || !entry.IsNull() ? std::optional(entry) : std::nullopt;
        }

        const auto member = target.Member(key);
        if (member && member->IsNull() && !member->Holds<ListShape>() && !member->Holds<MapShape>()) {
            Loggers::DefaultLogger.LogError(
                "We were asked to deserialize into a structure which was null, and it wasn't a List "
                "or a Dictionary, logic doesn't cover this possibility");
            return std::nullopt;
        }
        return member;
    }

    void MergeInto(Place target, const Json& change) const {
        if (const auto* composite = target.As<CompositeShape>()) {
            composite->Populate(target.Value, change, _merge);
        } else if (target.Type == &ShapeOf<Json>()) {
            for (const auto& [key, value] : change.Members())
                (*static_cast<Json*>(target.Value))[key] = value;
        } else {
            throw JsonError("The path " + _path + " leads into a plain value.");
        }
    }

    static Place ItemAt(Place list, std::size_t index) {
        const auto& shape = *list.As<ListShape>();
        return {shape.At(list.Value, index), &shape.Item()};
    }

    static const Schema& ItemKeys(Place list) {
        return Place{nullptr, &list.As<ListShape>()->Item()}.Holds<RecordShape>()->Keys();
    }

    /// The position of the first item whose member has this text, or is a number with these digits. A path names
    /// its key as text, so a numeric member matched only as text would never be found, and each change to it
    /// would append another copy of the item.
    static std::optional<std::size_t> GetItemFromList(Place list, std::string_view key, std::string_view text) {
        const Field* field = ItemKeys(list).Find(key);
        if (!field || text.empty())
            return std::nullopt;

        const auto& shape = *list.As<ListShape>();
        const auto* nullable = dynamic_cast<const NullableShape*>(&shape.Item());
        const bool isText = &field->GetShape() == &ShapeOf<std::string>();
        const bool isOptionalText = &field->GetShape() == &ShapeOf<std::optional<std::string>>();
        const auto matches = [&](const void* item) {
            if (isText)
                return *static_cast<const std::string*>(field->In(item)) == text;
            if (isOptionalText)
                return *static_cast<const std::optional<std::string>*>(field->In(item)) == text;
            const Json value = field->Write(item);
            return (value.IsString() || value.IsNumber()) && value.ToString() == text;
        };

        for (std::size_t index = 0, size = shape.Size(list.Value); index < size; ++index) {
            const void* item = shape.At(list.Value, index);
            item = nullable ? nullable->Peek(item) : item;
            if (item && matches(item))
                return index;
        }
        return std::nullopt;
    }

    std::string _resource;
    std::string _path;
    const Json& _body;
    Merge _merge;
};

} // namespace

bool ResourceSerializer::ReplacesWholeValue(const Json& record) {
    if (record["path"].HasValue())
        return record.Contains("body") && IsWholeValuePath(record);
    return record["body"].HasValue();
}

bool ResourceSerializer::IsResourceOfGivenType(const ResourceName& resourceName, const Json& record) {
    return record["resource"].IsString() && record["resource"].AsString() == resourceName.Text;
}

void ResourceSerializer::Apply(void* value, const Shape& shape, const Json& record) {
    const Place root{value, &shape};
    const Json& body = record["body"];
    const std::string name = record["resource"].ToString();

    if (ReplacesWholeValue(record))
        root.Assign(body);
    else if (body.IsMissing())
        Loggers::DefaultLogger.LogWarning(
            fmt::format("Failed to retrieve the body of resource {}, disregarding", name));
    else if (!record["path"].HasValue())
        Loggers::DefaultLogger.LogWarning(
            fmt::format("For the resource {} the server response had no body, disregarding", name));
    else
        Patcher(record).ApplyTo(root);

    if (root.IsNull())
        root.Open();
}

} // namespace VEXO::Core
