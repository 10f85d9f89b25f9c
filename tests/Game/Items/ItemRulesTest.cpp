/*
 * Checks the rules for items by calling ItemsHandler, ItemPackCounts and the expanded item types
 * directly, with no store or server. MakeItem joins a server item and its static row from an
 * ItemShape, and Codes reduces a list to its item codes so that content and order are compared
 * together. Rules that depend on time take `now` as an argument, so the results do not change with
 * the day of the run. Icon lookups read a small set of tables defined inside their own test.
 */
#include "Game/ConstantData/StaticTables.h"
#include "Game/Handlers/Items/ItemPackCounts.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Store/Items/ItemsState.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using enum ItemType;

// The defaults describe one player pack of group 2, so a case names only what it changes. Code,
// Group and Filter are independent here: a case that needs another type and another group must set
// both. Designated initialisers have to follow the order of declaration, so moving a field breaks
// the callers that name it.
struct ItemShape {
    std::int64_t Code = 100200001;
    std::int64_t Count = 1;
    std::int64_t Group = 2;
    std::int64_t Filter = 2;
    std::optional<std::string> SortingType;
    std::optional<DateTime> ExpireAt;
    DateTime CreatedAt;
    bool IsNew = false;
};

// The id is built from code and count, as in "100200001-1", so two items of equal code and count
// share an id. The test of tied items depends on that, because not even the id then tells them
// apart.
Ref<ItemExpanded> MakeItem(const ItemShape& shape) {
    return MakeRef<ItemExpanded>(
        RefOf(Server::Item{.Id = std::to_string(shape.Code) + "-" + std::to_string(shape.Count),
                           .Itemcode = shape.Code,
                           .Count = shape.Count,
                           .CreatedAt = shape.CreatedAt,
                           .ExpireAt = shape.ExpireAt,
                           .IsNew = shape.IsNew}),
        RefOf(Server::StaticITEM{
            .Group = shape.Group, .InventoryFilterId = shape.Filter, .SortingType = shape.SortingType}));
}

/// The items by code, for readable failures.
std::vector<std::int64_t> Codes(const std::vector<Ref<ItemExpanded>>& items) {
    std::vector<std::int64_t> codes;
    for (const auto& item : items)
        codes.push_back(item->ItemCode());
    return codes;
}

TEST(ItemRulesTest, TheTypeIsTheThirdAndFourthDigitOfTheCode) {
    // "1002" gives 02, a player pack, and "10250001" gives 25, a team package. Codes with fewer
    // than four characters, with 00 in that place or with a letter there give no type. A number
    // without a named type, such as 99, is passed through as it is.
    const std::pair<const char*, ItemType> cases[] = {
        {"12", ItemTypeNone},
        {"123", ItemTypeNone},
        {"1002", ItemTypePlayerpack},
        {"10250001", ItemTypeTeampackage},
        {"10000001", ItemTypeNone},
        {"10a10001", ItemTypeNone},
        {"103100001", ItemTypeVoucherPlayer},
        {"109900001", ItemType{99}},
    };
    for (const auto& [code, type] : cases)
        EXPECT_EQ(ItemsHandler::GetItemTypeByCode(code), type) << code;
}

TEST(ItemRulesTest, SortingTypeAndCategoryAreReadExactly) {
    // None means that the row has no value, and Other that it has one which is not recognised.
    // Case matters in both fields: "Fixed" and "ovr" both end as Other.
    const auto withRow = [](Server::StaticITEM row) { return ItemExpanded(RefOf(Server::Item{}), RefOf(row)); };
    EXPECT_EQ(withRow({.SortingType = "fixed"}).SortingType, ItemSortingType::Fixed);
    EXPECT_EQ(withRow({.SortingType = "Fixed"}).SortingType, ItemSortingType::Other);
    EXPECT_EQ(withRow({}).SortingType, ItemSortingType::None);
    EXPECT_EQ(withRow({.Category = "Draft"}).ItemCategory, ItemCategory::PlayerPackDraft);
    EXPECT_EQ(withRow({.Category = "ovr"}).ItemCategory, ItemCategory::Other);
    EXPECT_EQ(withRow({}).ItemCategory, ItemCategory::None);
}

TEST(ItemRulesTest, VouchersAreTheThreeVoucherTypes) {
    // The type digits of these codes are 30, 31, 33 and 34, so the cases stand just outside and
    // just inside both ends of the voucher range.
    for (const auto [code, isVoucher] :
         {std::pair{103000001, false}, {103100001, true}, {103300001, true}, {103400001, false}}) {
        EXPECT_EQ(MakeItem({.Code = code})->IsVoucherItem(), isVoucher) << code;
    }
}

TEST(ItemRulesTest, CurrenciesAreTheIdsFromOneTo1001) {
    for (const auto [code, isCurrency] : {std::pair{0, false}, {1, true}, {1001, true}, {1002, false}})
        EXPECT_EQ(ItemsHandler::IsCurrency(code), isCurrency) << code;
    // Lying in the currency range does not promise a named currency: 12 is between 1 and 1001, yet
    // its conversion throws. A caller cannot rely on IsCurrency alone before converting.
    EXPECT_EQ(ItemsHandler::ItemIdToCurrencyItemID(6), CurrencyItemID::MobileCash);
    EXPECT_THROW(ItemsHandler::ItemIdToCurrencyItemID(12), ArgumentError);
}

// Each currency's icon follows its own rows of the amounts: some ranges hold their upper bound and some do not, the
// earlier of two rows wins, and what no row holds, or a large image, takes the currency's default.
TEST(ItemRulesTest, ACurrencyIconIsTheFirstRowHoldingTheAmountElseTheDefault) {
    // Only the icon table has content; the other lookups return null or an empty table. A new pure
    // virtual method on IStaticTables must be implemented here too, or this struct stays abstract
    // and cannot be created.
    struct Tables final : IStaticTables {
        Ref<Server::StaticITEM> FindItemRow(const std::string&) const override { return nullptr; }
        StaticListTable<std::string, Server::StaticINSTANT_ITEM_ICON> InstantItemIconTable() const override {
            auto table = MakeRef<OrderedMap<std::string, std::vector<Ref<Server::StaticINSTANT_ITEM_ICON>>>>();
            // The two rows meet at 100, so that amount shows whether a currency counts the upper
            // bound as inside. The low row has no minimum.
            const auto rows = [](std::string low, std::string high) {
                return std::vector{RefOf(Server::StaticINSTANT_ITEM_ICON{.IconId = std::move(low), .MaxValue = 100}),
                                   RefOf(Server::StaticINSTANT_ITEM_ICON{
                                       .IconId = std::move(high), .MinValue = 100, .MaxValue = 1000})};
            };
            table->insert_or_assign("vellcash", rows("vcLow", "vcHigh"));
            table->insert_or_assign("coaching_point", rows("cpLow", "cpHigh"));
            table->insert_or_assign("fan", rows("faLow", "faHigh"));
            return table;
        }
        Ref<Server::StaticCLUBHOUSE_INFO> ClubHouse() const override { return nullptr; }
        StaticTable<Server::StaticPLAYERCRAFTREWARD> CraftRewards() const override { return {}; }
        Ref<Server::StaticUNIT_CONVERSION> UnitConversionRow() const override { return nullptr; }
    } tables;
    // VellCash leaves its upper bounds out: 100 falls to the high row and 1000 to the default.
    // CoachingPoint includes them, so 100 fits both rows and the low one wins, and only 1001 takes
    // the default. A large image skips the rows for these two, but a large Fan image still reads
    // them. The default can also depend on size, as vc00001 and vc10001 show. Bp and Mc have no
    // rows here at all.
    const struct {
        CurrencyItemID Currency;
        std::int64_t Amount;
        bool IsSmall;
        const char* Icon;
    } cases[] = {
        {CurrencyItemID::VellCash, 99, true, "vcLow"},
        {CurrencyItemID::VellCash, 100, true, "vcHigh"},
        {CurrencyItemID::VellCash, 1000, true, "vc00001"},
        {CurrencyItemID::VellCash, 50, false, "vc10001"},
        {CurrencyItemID::CoachingPoint, 100, true, "cpLow"},
        {CurrencyItemID::CoachingPoint, 1000, true, "cpHigh"},
        {CurrencyItemID::CoachingPoint, 1001, true, "cp10001"},
        {CurrencyItemID::CoachingPoint, 50, false, "cp10001"},
        {CurrencyItemID::Fan, 100, false, "faHigh"},
        {CurrencyItemID::Fan, 1000, true, "fa00001"},
        {CurrencyItemID::Bp, 50, true, "bp10001"},
        {CurrencyItemID::Mc, 50, true, "mc00001"},
        {CurrencyItemID::Cash, 50, true, ""},
        {CurrencyItemID::MobileCash, 50, false, ""},
    };
    for (const auto& [currency, amount, isSmall, icon] : cases)
        EXPECT_EQ(ItemsHandler::GetCurrencyIcon(currency, BigInteger(amount), tables, isSmall), icon)
            << static_cast<int>(currency) << " " << amount << (isSmall ? " small" : " large");
}

TEST(ItemRulesTest, AnExpiredItemNeverHelpsCraftingWhateverItsConstraints) {
    const DateTime now(2026, 5, 1);
    const auto item = [&](Ref<Server::Constraints> constraints, std::optional<DateTime> expiry) {
        auto row = Server::StaticITEM{};
        row.Constraints = std::move(constraints);
        return ItemExpanded(RefOf(Server::Item{.ExpireAt = expiry}), RefOf(row));
    };
    // The grade constraint has no maximum and the price constraint has both ends, 100 and 1000.
    const auto gradeOnly = RefOf(Server::Constraints{.Grade = RefOf(Server::Constraint{.Min = 2})});
    const auto priced = RefOf(Server::Constraints{.Price = RefOf(Server::Constraint{.Min = 100, .Max = 1000})});

    EXPECT_TRUE(ItemsHandler::IsCraftingItemValid(1, 1, 80, "0", item(nullptr, now + 1_s), now));
    EXPECT_FALSE(ItemsHandler::IsCraftingItemValid(1, 1, 80, "0", item(nullptr, now - 1_s), now));
    // Grade 5 meets the minimum of 2, so it is the expiry alone that refuses this item; the next
    // case has no expiry and fails because grade 1 is too low.
    EXPECT_FALSE(ItemsHandler::IsCraftingItemValid(1, 5, 80, "0", item(gradeOnly, now - 1_s), now));
    EXPECT_FALSE(ItemsHandler::IsCraftingItemValid(1, 1, 80, "0", item(gradeOnly, {}), now));
    // When the last price is given, it is the one held against 100 to 1000: 50 with 500 passes,
    // and 500 with 50 fails.
    EXPECT_TRUE(ItemsHandler::IsCraftingItemValid(1, 1, 80, "50", item(priced, {}), now, "500"));
    EXPECT_FALSE(ItemsHandler::IsCraftingItemValid(1, 1, 80, "500", item(priced, {}), now, "50"));
}

TEST(ItemRulesTest, TheBlackListBansAGroupWholeOrByCondition) {
    // The list is keyed by the group number as text. A group that is absent from it is allowed,
    // while a group present with no conditions is banned whole, so an empty vector must not be
    // taken for a missing entry.
    const auto pack = MakeItem({.Group = 2});
    using Condition = Server::StaticMULTI_ITEM_USE_BLACK_LIST;
    const auto list = [](std::vector<Ref<Condition>> conditions) {
        ItemsBlackList blackList;
        blackList.insert_or_assign("2", std::move(conditions));
        return blackList;
    };
    EXPECT_TRUE(ItemsHandler::IsMultiOpenTargetItem(*pack, {}));
    EXPECT_FALSE(ItemsHandler::IsMultiOpenTargetItem(*pack, list({})));
    // With conditions, the ban needs a match: group "2" is this pack's own and "3" is not. The
    // text "NULL" matches a field that the row leaves unset, here the category.
    EXPECT_FALSE(ItemsHandler::IsMultiOpenTargetItem(*pack, list({RefOf(Condition{"group", "2"})})));
    EXPECT_TRUE(ItemsHandler::IsMultiOpenTargetItem(*pack, list({RefOf(Condition{"group", "3"})})));
    EXPECT_FALSE(ItemsHandler::IsMultiOpenTargetItem(*pack, list({RefOf(Condition{"category", "NULL"})})));
}

TEST(ItemRulesTest, FiltersKeepNewItemsOrOneGroupAndACurrencyPackItsOwnKind) {
    const auto fixedBp = MakeItem({.Code = 100300001, .Group = 3, .Filter = 3, .SortingType = "fixed", .IsNew = true});
    const auto randomBp = MakeItem({.Code = 100300002, .Group = 3, .Filter = 3, .SortingType = "random"});
    const auto pack = MakeItem({.Code = 100200001, .Group = 2, .Filter = 2, .IsNew = true});
    const std::vector all{fixedBp, randomBp, pack};
    // Starts with an item in it, so the first call also shows that the output list is replaced and
    // not appended to: three codes come back, not four.
    std::vector<Ref<ItemExpanded>> shown{pack};

    ItemsHandler::FilterItemsExpanded(all, shown, ItemGroup::None);
    EXPECT_EQ(Codes(shown), Codes(all));
    ItemsHandler::FilterItemsExpanded(all, shown, ItemGroup::New);
    EXPECT_EQ(Codes(shown), Codes({fixedBp, pack}));
    ItemsHandler::FilterItemsExpanded(all, shown, ItemGroup::BpCardPack);
    EXPECT_EQ(Codes(shown), Codes({fixedBp, randomBp}));
    // Naming a currency pack narrows its group to the same sorting type. Both packs are in group
    // 3, but one is "fixed" and the other "random".
    ItemsHandler::FilterItemsExpanded(all, shown, ItemGroup::BpCardPack, fixedBp);
    EXPECT_EQ(Codes(shown), Codes({fixedBp}));
}

TEST(ItemRulesTest, EachSortHasItsKeyAndTieBreak) {
    // `early` and `late` tie on count and expiry, and `early` and `forever` tie on creation time.
    // `forever` comes before `early` under both Latest and Oldest, so the tie-break does not turn
    // round with the key. Under Expiration an item without an expiry leads the list.
    const DateTime day(2026, 5, 1);
    const auto early = MakeItem({.Code = 100300009, .Count = 5, .Group = 3, .ExpireAt = day, .CreatedAt = day});
    const auto late = MakeItem({.Code = 100200001, .Count = 5, .Group = 2, .ExpireAt = day, .CreatedAt = day + 1_s});
    const auto forever = MakeItem({.Code = 101700001, .Count = 1, .Group = 17, .CreatedAt = day});
    const struct {
        InventorySortOption Option;
        std::vector<Ref<ItemExpanded>> Expected;
    } cases[] = {
        {InventorySortOption::Latest, {late, forever, early}},
        {InventorySortOption::Oldest, {forever, early, late}},
        {InventorySortOption::AscendQuantity, {forever, late, early}},
        {InventorySortOption::DescendQuantity, {late, early, forever}},
        {InventorySortOption::Expiration, {forever, late, early}},
    };
    for (const auto& [option, expected] : cases) {
        // Sorting works in place, so each option gets a fresh copy in the same starting order.
        auto items = std::vector{early, late, forever};
        ItemsHandler::SortItemsExpanded(items, option);
        EXPECT_EQ(Codes(items), Codes(expected)) << static_cast<int>(option);
    }
    EXPECT_THROW(ItemsHandler::GetSorter(InventorySortOption{9}), ArgumentError);

    // Items that no key tells apart keep their places, so that a list sorted again after a change leaves them where
    // the user saw them.
    std::vector<Ref<ItemExpanded>> ties;
    // Forty items, not a handful: common std::sort implementations handle short ranges by
    // insertion, which keeps ties in place, so with few items an unstable sort could pass
    // unnoticed.
    for (int index = 0; index < 40; ++index)
        ties.push_back(MakeItem({.Code = 100200001, .Count = 5, .Group = 2, .CreatedAt = day}));
    for (const auto& [option, expected] : cases) {
        auto items = ties;
        ItemsHandler::SortItemsExpanded(items, option);
        // The handles are compared, because the codes are all equal and would hide an item that
        // moved.
        EXPECT_TRUE(items == ties) << static_cast<int>(option);
    }
}

TEST(ItemRulesTest, AnItemExpiresAtItsInstantAndYear9000MeansNever) {
    const DateTime now(2026, 5, 1);
    // The expiry instant already counts as expired, and an item with no expiry does not expire. A
    // far date such as 9999 stands for no expiry, while 8999 is still a real one.
    EXPECT_TRUE(ItemsHandler::IsExpired(now, now));
    EXPECT_FALSE(ItemsHandler::IsExpired(now + 1_s, now));
    EXPECT_FALSE(ItemsHandler::IsExpired(std::nullopt, now));
    EXPECT_FALSE(ItemsHandler::HasExpireTime(DateTime(9999, 1, 1)));
    EXPECT_TRUE(ItemsHandler::HasExpireTime(DateTime(8999, 1, 1)));
}

TEST(ItemRulesTest, TheCountShowsForPacksAndCurrenciesAlwaysAndForOtherItemsAboveOne) {
    struct Case {
        std::int64_t Code;
        std::int64_t Count;
        bool IsCounted;
    };
    // Type 04 shows its count from 2 upwards. Type 25 is the exception to the rule for other
    // items, as its count stays hidden at 3 as well.
    const Case cases[] = {
        {100200001, 1, true},                         // a player pack
        {100900001, 1, true},                         // fan points
        {101500001, 1, true},                         // star points
        {100400001, 1, false},                        // a jersey
        {100400001, 2, true},  {102500001, 1, false}, // a team package, whatever it holds
        {102500001, 3, false},
    };
    for (const auto& [code, count, isCounted] : cases)
        EXPECT_EQ(ItemsHandler::ShouldItemCountBeVisible(*MakeItem({.Code = code, .Count = count})), isCounted)
            << code << " x" << count;
}

TEST(ItemRulesTest, ARandomAmountOfACurrencyPackHidesItsName) {
    // Both conditions are needed to hide the name: a fixed currency pack keeps its name, and so
    // does a random pack that holds no currency.
    EXPECT_FALSE(ItemsHandler::ShouldItemNameBeVisible(*MakeItem({.Code = 100900001, .SortingType = "random"})));
    EXPECT_TRUE(ItemsHandler::ShouldItemNameBeVisible(*MakeItem({.Code = 100900001, .SortingType = "fixed"})));
    EXPECT_TRUE(ItemsHandler::ShouldItemNameBeVisible(*MakeItem({.Code = 100200001, .SortingType = "random"})));
}

TEST(ItemRulesTest, AnInboxEntryKeepsItsPlaceWithoutKnownItemsOrOptions) {
    // The rows know a single code, so 999999999 cannot be expanded.
    Server::StaticRows<Server::StaticITEM> rows;
    rows.insert_or_assign("100200001", RefOf(Server::StaticITEM{.Name = "Pack"}));
    const auto unknown = RefOf(Server::InboxItem{.Id = "a", .Items = {{"999999999", 1}}});
    // The unknown item is listed first and skipped, so FirstItem means the first item that could
    // be expanded: the pack with a count of 3, not the first one in the server's list.
    const auto known = RefOf(Server::InboxItem{.Id = "b", .Items = {{"999999999", 1}, {"100200001", 3}}});
    const InboxItemsExpanded inbox({unknown, known}, rows);

    // Asserted, not merely expected, since the lines below index the list and a short one would be
    // read past its end.
    ASSERT_EQ(inbox.ItemsExpanded.size(), 2u);
    EXPECT_EQ(inbox.ItemsExpanded[0]->FirstItem(), nullptr);
    EXPECT_EQ(inbox.ItemsExpanded[0]->SenderName(), "");
    EXPECT_EQ(inbox.ItemsExpanded[0]->ProductId(), std::nullopt);
    ASSERT_NE(inbox.ItemsExpanded[1]->FirstItem(), nullptr);
    EXPECT_EQ(inbox.ItemsExpanded[1]->FirstItem()->Count, 3);
    EXPECT_TRUE(InboxFilterAndSortSettings().GetServerUnderstandableFilterValues().empty());
}

// A draft pack asks for as many players as it lets the user have, but never more than the server named.
TEST(ItemRulesTest, ADraftPackAsksForNoMorePlayersThanItsCandidates) {
    // The row's count is the fallback, used when the server gives none of its own.
    Server::StaticITEM row;
    row.Availables = 3;
    const ItemExpanded pack(RefOf(Server::Item{}), RefOf(row));
    const auto named = [](int candidates, std::optional<std::int64_t> availables = std::nullopt) {
        auto players = RefOf(Server::PackPlayers{.Availables = availables});
        for (int index = 0; index < candidates; ++index)
            players->Players.push_back(RefOf(Server::PackPlayer{}));
        return players;
    };
    // The result is the smaller of the candidates and the allowed count. Five candidates with the
    // row's 3 give 3, two give 2, and a server count of 4 takes the place of the row's 3 when six
    // are named. Without an answer from the server there is nothing to cap by, so the row's 3
    // stands.
    const struct {
        const char* Name;
        Ref<Server::PackPlayers> Players;
        int Required;
        std::int64_t Least;
    } cases[] = {
        {"before the server names any", nullptr, 3, 3},
        {"more candidates than it gives", named(5), 3, 3},
        {"fewer candidates than it gives", named(2), 2, 2},
        {"the server's own count", named(6, 4), 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ItemPackCounts::GetRequiredDraftPackPlayersNumber(c.Players, pack), c.Required);
        EXPECT_EQ(ItemPackCounts::GetMinPlayersAvailable(c.Players, pack), c.Least);
    }
    // The argument is how many are nominated already: with 2 of 3 there is room for one more, with
    // 3 there is none.
    EXPECT_TRUE(ItemPackCounts::CanNominateMorePlayers(2, nullptr, pack));
    EXPECT_FALSE(ItemPackCounts::CanNominateMorePlayers(3, nullptr, pack));
}

} // namespace
} // namespace VEXO::Game
