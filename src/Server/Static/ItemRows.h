#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Server/Static/StaticValues.h"

namespace VEXO::Server {

struct StaticItemReward {
    std::int64_t Id = 0;
    std::string RewardType;
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    static const Schema& Keys();
};

/// One line of a pack's probability table.
struct StaticITEM_ProbTable {
    std::optional<std::int64_t> MinValue;
    std::optional<std::int64_t> MaxValue;
    std::optional<std::int64_t> From;
    std::optional<std::int64_t> To;
    std::optional<std::int64_t> Amount;
    std::optional<std::int64_t> Spid;
    std::optional<std::int64_t> Grade;
    std::optional<std::int64_t> Per;
    std::optional<bool> Bound;
    std::optional<std::int64_t> Duration;
    std::optional<std::int64_t> MatchCount;
    static const Schema& Keys();
};

struct StaticITEM_Opts_Randombox_Rate {
    std::int64_t ItemId = 0;
    std::int64_t ItemNum = 0;
    static const Schema& Keys();
};

struct StaticITEM_Opts {
    std::optional<std::int64_t> MultiResultNum;
    std::optional<std::vector<Ref<StaticITEM_Opts_Randombox_Rate>>> RandomboxRate;
    std::optional<std::int64_t> RequiredItemId;
    std::optional<std::int64_t> RequiredItemNum;
    static const Schema& Keys();
};

/// An item, keyed by its code. The third and fourth decimal digits of the code are its type.
struct StaticITEM {
    std::int64_t ItemId = 0;
    std::optional<std::string> CountryCode;
    std::int64_t PointType = 0;
    std::string Icon;
    std::optional<std::string> VisibleDate;
    std::int64_t Group = 0;
    std::int64_t InventoryFilterId = 0;
    /// "fixed" or "random".
    std::optional<std::string> SortingType;
    BigInteger MaxAmount;
    std::optional<std::string> OpenCondition;
    std::string Name;
    std::string Desc;
    std::optional<std::string> PackageItemListId;
    std::optional<std::vector<Ref<StaticItemReward>>> RewardList;
    std::optional<std::string> Category;
    std::optional<std::string> PackStandardType;
    std::optional<std::int64_t> PackMinRank;
    std::optional<std::int64_t> PackMaxRank;
    std::optional<std::int64_t> DrawMingrade;
    std::optional<std::int64_t> DrawMaxgrade;
    std::optional<std::int64_t> DurationTime;
    std::optional<std::vector<std::int64_t>> DrawLeague;
    std::optional<std::vector<std::int64_t>> Class;
    std::optional<std::vector<std::int64_t>> DrawPosition;
    std::optional<std::vector<std::int64_t>> DrawNationality;
    std::optional<std::int64_t> Availables;
    std::optional<std::string> OpenEffectId;
    Ref<Server::Constraints> Constraints;
    std::optional<std::int64_t> RetryCount;
    Ref<RewardItem> Reward;
    std::optional<std::int64_t> ItemLv;
    std::optional<std::int64_t> DrawMinPlayer;
    /// The designated-player search drops players priced below the second entry.
    std::optional<std::vector<BigInteger>> DrawMinPrice;
    std::optional<std::int64_t> DrawMinovr;
    std::optional<std::vector<Ref<StaticITEM_ProbTable>>> ProbTable;
    Ref<StaticITEM_Opts> Opts;
    std::optional<std::string> DiscountType;
    /// A fraction.
    std::optional<double> DiscountRate;
    std::optional<std::int64_t> DiscountMax;

    /// `DiscountRate` in whole percent, rounded down; 0 when there is none.
    int DiscountPercent() const;

    static const Schema& Keys();
};

/// The icon of a reward whose amount lies in this band. Whether `MaxValue` belongs to it depends on the kind.
struct StaticINSTANT_ITEM_ICON {
    std::string RewardType;
    std::string IconId;
    std::int64_t MinValue = 0;
    std::int64_t MaxValue = 0;
    static const Schema& Keys();
};

struct StaticBOOST {
    std::string CountryCode;
    std::int64_t BoostEffectType = 0;
    std::int64_t BoostEffect = 0;
    std::string Icon;
    DateTime ExpireDate;
    std::int64_t Count = 0;
    std::int64_t BoostCode = 0;
    static const Schema& Keys();
};

struct StaticBOOST_EFFECTS {
    std::string EffectType;
    std::string Name;
    std::string Desc;
    std::optional<std::int64_t> Icon;
    double MaxValue = 0;
    static const Schema& Keys();
};

/// A condition that keeps an item out of multi-use, keyed by item group.
struct StaticMULTI_ITEM_USE_BLACK_LIST {
    /// Dotted, lower-case JSON keys into the item's row.
    std::string Path;
    /// "NULL", "NOT_NULL", or the text that the value must have, in any case.
    std::string Value;

    bool Matches(const StaticITEM& item) const;

    static const Schema& Keys();
};

} // namespace VEXO::Server
