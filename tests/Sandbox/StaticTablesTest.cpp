/*
 * Checks the static tables for consistency, in their raw JSON form from `Tables::All()` and as the
 * typed records of `Tables::Rows()`. Two recursive helpers walk the raw tree: one hands over
 * members wherever they are nested, the other compares it with a second tree. The tests only read,
 * so their order doesn't matter.
 */
#include "Engine/Json/Record.h"
#include "sandbox/Static/Tables.h"

#include <gtest/gtest.h>

#include <map>

namespace VEXO::Sandbox {
namespace {

/// Calls `visit(key, value)` for every member, at any depth.
template <class Visit>
void ForEachMember(const Json& json, const Visit& visit) {
    for (std::size_t index = 0; index < json.Size(); ++index) {
        // An array's elements have no key: they are not visited themselves, only searched for
        // members further down.
        if (json.IsObject())
            visit(json.Members()[index].Key, json.Members()[index].Value);
        ForEachMember(json.IsObject() ? json.Members()[index].Value : json[index], visit);
    }
}

// Follows `sent` alone, so what only `read` holds goes unnoticed, and an empty object or array
// compares nothing. Elements share their array's place, so a failure doesn't tell the index.
void ExpectKept(const Json& sent, const Json& read, const std::string& place) {
    if (sent.IsObject()) {
        for (const auto& [key, value] : sent.Members())
            ExpectKept(value, read[key], place + "." + key);
    } else if (sent.IsArray()) {
        for (std::size_t index = 0; index < sent.Size(); ++index)
            ExpectKept(sent[index], read[index], place);
    } else if (!place.ends_with("_date")) {
        EXPECT_EQ(sent, read) << place;
    }
}

TEST(StaticTables, TheClientsRecordsReadEveryKey) {
    // The records are turned back into JSON, so that both sides compare as trees.
    const Json read = Tables::Rows();
    for (const auto& [name, table] : Tables::All().Members()) {
        if (name != "FEATURESET")
            ExpectKept(table, read[name == "ITEMS" ? "StaticITEM" : "Static" + name], name);
    }
}

TEST(StaticTables, EveryItemThatARowNamesExists) {
    ForEachMember(Tables::All(), [](const std::string& key, const Json& value) {
        if (key == "itemcode" || key == "itemid1" || key == "item_id" || key == "required_item_id")
            EXPECT_TRUE(Tables::FindItem(value.AsInt64())) << value;
    });
    // A row's key must be its own id in decimal, as lookups by code rely on the two agreeing.
    for (const auto& [code, item] : Tables::Rows().Staticitem) {
        EXPECT_EQ(std::to_string(item->ItemId), code);
        EXPECT_TRUE(!item->Reward || Tables::FindItem(item->Reward->Id)) << code;
    }
}

TEST(StaticTables, EachCurrencyTellsItsOwnUse) {
    std::map<std::string, std::string> currencyByDescription;
    for (const auto& [code, item] : Tables::Rows().Staticitem) {
        if (item->Group != 0)
            continue;
        // On a repeated description `emplace` keeps the earlier entry, so `known->second` names
        // the other currency.
        const auto [known, isNew] = currencyByDescription.emplace(item->Desc, item->Name);
        EXPECT_TRUE(isNew) << item->Name << " and " << known->second << " say the same: " << item->Desc;
    }
    EXPECT_GT(currencyByDescription.size(), 5u);
}

TEST(StaticTables, NoGradeOrLevelLacksItsRow) {
    const auto& rows = Tables::Rows();
    for (std::int64_t grade = 0; grade <= rows.Staticplayercraftstaticvalues->Playercraft->MaxGrade; ++grade) {
        // Position counts here, not just presence: grade 3 must be the fourth key.
        EXPECT_EQ(rows.Staticplayercraftreward.Keys().at(grade), std::to_string(grade));
        EXPECT_TRUE(rows.StaticplayerCraftIcon.contains(std::to_string(grade)));
    }
    for (const auto& [grade, hiring] : rows.StaticplayerGrowth->HiringCondition) {
        for (std::int64_t level = 1; level <= hiring->TraitMaxLevel; ++level)
            EXPECT_TRUE(rows.StaticplayerGrowth->GrowthCondition.contains(std::to_string(level)));
    }
    for (const auto& [id, colour] : rows.Staticteamcolorboosts) {
        // Both or neither: ids from 90,000,000 have no conditions, and lower ones have at least
        // one.
        EXPECT_EQ(colour->Conditions.Size() == 0, colour->Id >= 90'000'000) << id;
        // A row without a level count is checked as having one level.
        for (std::int64_t level = 1; level <= colour->LevelCount.value_or(1); ++level) {
            EXPECT_GT(colour->MinNums.ValueOr(std::to_string(level)), 0) << id;
            EXPECT_FALSE(colour->Boosts.ValueOr(std::to_string(level)).empty()) << id;
        }
    }
}

} // namespace
} // namespace VEXO::Sandbox
