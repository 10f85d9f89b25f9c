#include "Server/Static/ItemRows.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Json/Record.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Server {

VEXO_RECORD(StaticItemReward, Key("id", &StaticItemReward::Id), Key("reward_type", &StaticItemReward::RewardType),
            Key("item_id", &StaticItemReward::ItemId), Key("num", &StaticItemReward::Num))

VEXO_RECORD(StaticITEM_ProbTable, Key("min_value", &StaticITEM_ProbTable::MinValue),
            Key("max_value", &StaticITEM_ProbTable::MaxValue), Key("from", &StaticITEM_ProbTable::From),
            Key("to", &StaticITEM_ProbTable::To), Key("amount", &StaticITEM_ProbTable::Amount),
            Key("spid", &StaticITEM_ProbTable::Spid), Key("grade", &StaticITEM_ProbTable::Grade),
            Key("per", &StaticITEM_ProbTable::Per), Key("bound", &StaticITEM_ProbTable::Bound),
            Key("duration", &StaticITEM_ProbTable::Duration), Key("match_count", &StaticITEM_ProbTable::MatchCount))

VEXO_RECORD(StaticITEM_Opts_Randombox_Rate, Key("item_id", &StaticITEM_Opts_Randombox_Rate::ItemId),
            Key("item_num", &StaticITEM_Opts_Randombox_Rate::ItemNum))

VEXO_RECORD(StaticITEM_Opts, Key("multi_result_num", &StaticITEM_Opts::MultiResultNum),
            Key("randombox_rate", &StaticITEM_Opts::RandomboxRate),
            Key("required_item_id", &StaticITEM_Opts::RequiredItemId),
            Key("required_item_num", &StaticITEM_Opts::RequiredItemNum))

VEXO_RECORD(StaticITEM, Key("item_id", &StaticITEM::ItemId), Key("country_code", &StaticITEM::CountryCode),
            Key("point_type", &StaticITEM::PointType), Key("icon", &StaticITEM::Icon),
            Key("visible_date", &StaticITEM::VisibleDate), Key("group", &StaticITEM::Group),
            Key("inventory_filter_id", &StaticITEM::InventoryFilterId), Key("sorting_type", &StaticITEM::SortingType),
            Key("max_amount", &StaticITEM::MaxAmount), Key("open_condition", &StaticITEM::OpenCondition),
            Key("name", &StaticITEM::Name), Key("desc", &StaticITEM::Desc),
            Key("package_item_list_id", &StaticITEM::PackageItemListId), Key("reward_list", &StaticITEM::RewardList),
            Key("category", &StaticITEM::Category), Key("pack_standard_type", &StaticITEM::PackStandardType),
            Key("pack_min_rank", &StaticITEM::PackMinRank), Key("pack_max_rank", &StaticITEM::PackMaxRank),
            Key("draw_mingrade", &StaticITEM::DrawMingrade), Key("draw_maxgrade", &StaticITEM::DrawMaxgrade),
            Key("duration_time", &StaticITEM::DurationTime), Key("draw_league", &StaticITEM::DrawLeague),
            Key("class", &StaticITEM::Class), Key("draw_position", &StaticITEM::DrawPosition),
            Key("draw_nationality", &StaticITEM::DrawNationality), Key("availables", &StaticITEM::Availables),
            Key("open_effect_id", &StaticITEM::OpenEffectId), Key("constraints", &StaticITEM::Constraints),
            Key("retry_count", &StaticITEM::RetryCount), Key("reward", &StaticITEM::Reward),
            Key("item_lv", &StaticITEM::ItemLv), Key("draw_min_player", &StaticITEM::DrawMinPlayer),
            Key("draw_min_price", &StaticITEM::DrawMinPrice), Key("draw_minovr", &StaticITEM::DrawMinovr),
            Key("prob_table", &StaticITEM::ProbTable), Key("opts", &StaticITEM::Opts),
            Key("discount_type", &StaticITEM::DiscountType), Key("discount_rate", &StaticITEM::DiscountRate),
            Key("discount_max", &StaticITEM::DiscountMax))

int StaticITEM::DiscountPercent() const {
    // 0.29 * 100 is 28.999999999999996.
    constexpr double RepresentationError = 1e-9;
    return static_cast<int>(std::clamp(std::floor(DiscountRate.value_or(0) * 100 + RepresentationError), -1e9, 1e9));
}

VEXO_RECORD(StaticINSTANT_ITEM_ICON, Key("reward_type", &StaticINSTANT_ITEM_ICON::RewardType),
            Key("icon_id", &StaticINSTANT_ITEM_ICON::IconId), Key("min_value", &StaticINSTANT_ITEM_ICON::MinValue),
            Key("max_value", &StaticINSTANT_ITEM_ICON::MaxValue))

VEXO_RECORD(StaticBOOST, Key("country_code", &StaticBOOST::CountryCode),
            Key("boost_effect_type", &StaticBOOST::BoostEffectType), Key("boost_effect", &StaticBOOST::BoostEffect),
            Key("icon", &StaticBOOST::Icon), Key("expire_date", &StaticBOOST::ExpireDate),
            Key("count", &StaticBOOST::Count), Key("boost_code", &StaticBOOST::BoostCode))

VEXO_RECORD(StaticBOOST_EFFECTS, Key("effect_type", &StaticBOOST_EFFECTS::EffectType),
            Key("name", &StaticBOOST_EFFECTS::Name), Key("desc", &StaticBOOST_EFFECTS::Desc),
            Key("icon", &StaticBOOST_EFFECTS::Icon), Key("max_value", &StaticBOOST_EFFECTS::MaxValue))

VEXO_RECORD(StaticMULTI_ITEM_USE_BLACK_LIST, Key("path", &StaticMULTI_ITEM_USE_BLACK_LIST::Path),
            Key("value", &StaticMULTI_ITEM_USE_BLACK_LIST::Value))

/// Follows the keys as far as they lead. A key that the current record does not have is passed over.
static Json ValueAt(const StaticITEM& item, const std::string& path) {
    const Shape* shape = &ShapeOf<StaticITEM>();
    Json value = item;
    for (const auto& key : Strings::Split(path, ".")) {
        if (const auto* nullable = dynamic_cast<const NullableShape*>(shape))
            shape = &nullable->Inner();
        const auto* record = dynamic_cast<const RecordShape*>(shape);
        // Every key below an item is in lower case already.
        if (const Field* field = record ? record->Keys().Find(key) : nullptr) {
            value = value.Get(key);
            shape = &field->GetShape();
        }
    }
    return value;
}

bool StaticMULTI_ITEM_USE_BLACK_LIST::Matches(const StaticITEM& item) const {
    const Json found = ValueAt(item, Path);
    // Name, description and icon read as empty when they are absent.
    if (!found.HasValue() || found == Json(""))
        return Value == "NULL";
    return Value == "NOT_NULL" || Unicode::ToLower(found.ToString()) == Unicode::ToLower(Value);
}

} // namespace VEXO::Server
