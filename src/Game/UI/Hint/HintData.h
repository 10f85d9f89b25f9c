/*
 * Defines one record for each kind of hint and `HintData`, which carries any of them through code
 * that need not know the kind. A record names its kind in a static `Type`; `HintData` reads it on
 * construction, and the views use it to accept or refuse a request. The records' equality is what
 * lets a second tap on a button close its hint instead of opening it again.
 */
#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/Enum.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Geometry.h"
#include "Game/Handlers/Agent/AgentCoinInfo.h"

#include <any>

namespace VEXO::Game {
// The declaration is enough here, since the record below holds only a `Ref` to the item.
struct ItemExpanded;
}

/// What hints show. Texts are ready, and may hold markup, unless they are called keys. Equality tells whether two
/// requests mean the same hint, so it ignores case and order.
namespace VEXO::Game::UI {

// `HintsRegistry` looks up layouts by these names, so renaming a value also changes the key that
// the layout configuration must use.
VEXO_ENUM(HintType, BaseHint, ProtectionRetryHint, ProtectionRetryClassesHint, CraftRewardHint, RewardHint,
          CurrencyCashHint, CurrencyStarPointHint, CurrencyExclusiveHint, ProvinceHint, AgentItemHint,
          PlayerClassesHint, CoinHint);

// Adjusts the layout of a basic hint. What is left empty keeps the value from the layout.
struct BaseHintDataOverrides {
    struct Padding {
        int Left = 0;
        int Right = 0;
        int Top = 0;
        int Bottom = 0;
    };

    // Replaces all four sides together: a padding with only `Left` set to 8 makes the other three
    // 0.
    std::optional<Padding> PaddingOverride;
    std::optional<int> SpacingOverride;
    std::optional<Vector2> SizeOverride;
    std::optional<float> TitleFontSizeOverride;
    std::optional<float> DescriptionFontSizeOverride;
};

struct BaseHintData {
    static constexpr auto Type = HintType::BaseHint;

    std::string Title;
    std::string Description;
    // Not part of the comparison.
    BaseHintDataOverrides Overrides{};

    bool operator==(const BaseHintData& other) const;
};

struct RewardHintData {
    static constexpr auto Type = HintType::RewardHint;

    struct ItemData {
        // Picks the small icon together with `ItemIcon`.
        std::int64_t ItemCode = 0;
        std::string ItemName;
        std::string ItemIcon;
        std::int64_t Amount = 0;

        bool operator==(const ItemData& other) const;
    };

    std::string Title;
    std::string Description;
    std::vector<ItemData> Items;

    bool operator==(const RewardHintData& other) const;
};

/// Its three texts are keys.
struct CashHintData {
    static constexpr auto Type = HintType::CurrencyCashHint;

    struct ExpirationItem {
        DateTime ExpireAt;
        std::int64_t Amount = 0;

        bool operator==(const ExpirationItem&) const = default;
    };

    std::string Title;
    std::string EmptyDescription;
    // Absent and empty mean the same in a comparison.
    std::optional<std::string> ExtraInfo;
    std::vector<ExpirationItem> ExpirationItems;

    bool operator==(const CashHintData& other) const;
};

struct StarPointHintData {
    static constexpr auto Type = HintType::CurrencyStarPointHint;

    BigInteger TotalStarPoints;
    DateTime ExpirationDate;

    bool operator==(const StarPointHintData&) const = default;
};

struct ExclusiveCurrencyHintData {
    static constexpr auto Type = HintType::CurrencyExclusiveHint;

    // With no fields to compare, two of these are equal, so a repeated request toggles the hint.
    bool operator==(const ExclusiveCurrencyHintData&) const = default;
};

struct ProvinceHintData {
    static constexpr auto Type = HintType::ProvinceHint;

    bool operator==(const ProvinceHintData&) const = default;
};

struct CoinHintData {
    static constexpr auto Type = HintType::CoinHint;

    std::vector<AgentCoinInfo> CoinInfos;

    // The coins are left out of the comparison: a request with a refreshed list still counts as
    // the hint already shown.
    bool operator==(const CoinHintData&) const { return true; }
};

struct AgentItemHintData {
    static constexpr auto Type = HintType::AgentItemHint;

    std::string ItemName;
    std::string ItemDescription;
    // Absent differs from 0, both in a comparison and on the screen, where 0 is written and an
    // absent amount leaves its place blank.
    std::optional<int> ItemAmount;

    bool operator==(const AgentItemHintData& other) const;
};

/// Equal only with the very same list.
struct PlayerClassesHintData {
    static constexpr auto Type = HintType::PlayerClassesHint;

    std::string Title;
    // Must be set, as the view reads through it without a check.
    Ref<std::vector<std::int64_t>> Classes;

    bool operator==(const PlayerClassesHintData& other) const;
};

struct ProtectRetryClassesHintData {
    static constexpr auto Type = HintType::ProtectionRetryClassesHint;

    std::vector<std::int64_t> ClassIds;
    std::string TitleKey;

    bool operator==(const ProtectRetryClassesHintData& other) const;
};

struct ProtectRetryHintData {
    static constexpr auto Type = HintType::ProtectionRetryHint;

    // Must be set before two records are compared. The field bears the name of its type, which is
    // why the type is written with its namespace.
    Ref<Game::ItemExpanded> ItemExpanded;

    bool operator==(const ProtectRetryHintData& other) const;
};

struct CraftRewardHintData {
    static constexpr auto Type = HintType::CraftRewardHint;

    std::int64_t ItemCode = 0;
    std::int64_t Count = 0;
    std::string IconId;
    std::string Name;

    bool operator==(const CraftRewardHintData& other) const;
};

/// Holds any one of the records above.
class HintData {
public:
    // Implicit, so that a plain record can be passed where a `HintData` is expected. The lambda
    // captures nothing and becomes a function pointer, which remembers the record's type after
    // `std::any` has hidden it.
    template <class Data>
        requires std::same_as<decltype(Data::Type), const HintType>
    HintData(Data data)
        : _type(Data::Type),
          _data(std::move(data)),
          _equals([](const HintData& left, const HintData& right) { return left.As<Data>() == right.As<Data>(); }) {}

    HintType GetHintType() const { return _type; }
    // The kinds are compared first, because the stored function reads both sides as the left one's
    // record and would throw on another.
    bool Equals(const HintData& other) const { return _type == other._type && _equals(*this, other); }

    /// Throws for a record of another kind.
    template <class Data>
    const Data& As() const {
        // The reference points into this object and lives no longer than the record in it.
        return std::any_cast<const Data&>(_data);
    }

private:
    HintType _type;
    std::any _data;
    bool (*_equals)(const HintData&, const HintData&);
};

} // namespace VEXO::Game::UI
