#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Engine/Json/Json.h"

namespace VEXO::Server {

/// A table of rows in the server's order, keyed by the decimal id unless the row says otherwise.
template <class Row>
using StaticRows = OrderedMap<std::string, Ref<Row>>;

/// One setting: {"value": ...}. It exists for 64-bit integers, doubles, flags and texts.
template <class T>
struct StaticValue {
    T Value{};
    static const Schema& Keys();
};

/// An inclusive range; an absent end is open.
struct Constraint {
    std::optional<std::int64_t> Min;
    std::optional<std::int64_t> Max;
    static const Schema& Keys();
};

/// The season classes that are allowed (all, when absent) and forbidden.
struct ConstraintClass {
    std::optional<std::vector<std::int64_t>> Whitelist;
    std::optional<std::vector<std::int64_t>> Blacklist;
    static const Schema& Keys();
};

/// The cards that an item may be applied to. A card must pass every member that is present.
struct Constraints {
    Ref<Constraint> Ovr;
    Ref<Constraint> Grade;
    Ref<Constraint> Price;
    Ref<ConstraintClass> Class;
    static const Schema& Keys();
};

/// A season class whose prices follow those of the class `Alias`. The market's search leaves it out.
struct PriceClassAlias {
    std::int64_t Alias = 0;
    std::int64_t Class = 0;
    OrderedMap<std::string, std::int64_t> Grades;
    static const Schema& Keys();
};

struct RewardItem {
    std::int64_t Id = 0;
    std::int64_t Count = 0;
    static const Schema& Keys();
};

struct StaticItemCount {
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    std::string Expand;
    static const Schema& Keys();
};

} // namespace VEXO::Server
