/*
 * Checks the shop's rules for currencies, purchase limits, chains of steps, affordability and
 * price text through static calls. Product and Bought build the two records that the limit rules
 * compare: what may be bought and what has been. Both carry id 7, which is also the key of the
 * purchase maps, so a lookup finds the pair. ChainOfThree extends such a product with steps. The
 * tests walk tables of inputs and expected results, then try missing counters or extreme values on
 * their own, and they share no state with each other.
 */
#include "Game/Handlers/Shop/ShopBillingCurrencies.h"
#include "Game/Handlers/Shop/ShopHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

// One shape serves both sides of a rule: the maxima a product sets and the numbers already bought.
// A field left out stays nullopt, which as a maximum means no limit of that kind.
struct Limits {
    std::optional<std::int64_t> Count;
    std::optional<std::int64_t> PerAccount;
    std::optional<std::int64_t> Daily;
};

// The Limit record is created even when its fields are empty, so a product "without limits" here
// has an empty record, not a null one. The time is the end of the sale window.
Ref<Server::ShopProduct> Product(Limits limit, std::optional<DateTime> time = {}) {
    return RefOf(Server::ShopProduct{
        .Productid = 7,
        .Limit = RefOf(Server::ShopProduct_Limit{
            .Time = time, .Count = limit.Count, .CountPerAccount = limit.PerAccount, .CountDaily = limit.Daily})});
}

// The step is a zero-based position in a chain. Left out, the record carries no step, which the
// chain rules read as step 0.
Ref<Server::ShopPurchaseInfo> Bought(Limits bought, std::optional<std::int64_t> step = {}) {
    return RefOf(Server::ShopPurchaseInfo{.Productid = 7,
                                          .Step = step,
                                          .Count = bought.Count,
                                          .CountPerAccount = bought.PerAccount,
                                          .CountDaily = bought.Daily});
}

TEST(ShopHandler, KnowsTheCurrencyOfAPriceTypeInAnyCase) {
    // Two codes may share a currency: BP and money both give Bp. FAN gives Bp as well, although
    // there is a Fan id whose balance is read below, so not every id can be reached through a code
    // of the same name.
    const std::pair<std::string, CurrencyItemID> cases[] = {
        {"BP", CurrencyItemID::Bp},
        {"money", CurrencyItemID::Bp},
        {"vellcash", CurrencyItemID::VellCash},
        {"Kalvor", CurrencyItemID::Cash},
        {"Starpoint", CurrencyItemID::Starpoint},
        {"MOBILECASH", CurrencyItemID::MobileCash},
        {"exclusivecurrency", CurrencyItemID::ExclusiveCurrency},
        {"tc", CurrencyItemID::TrainingCoin},
        {"FAN", CurrencyItemID::Bp},
        {"", CurrencyItemID::Bp},
    };
    for (const auto& [code, id] : cases)
        EXPECT_EQ(ShopHandler::GetCurrencyItemId(code), id) << code;

    // Money is text because a balance may outgrow 64 bits: this one has 24 digits, while a signed
    // 64-bit integer ends at 19. The string getter must return it digit for digit.
    const Server::RawAccount_Currency account{
        .Money = "123456789012345678901234", .Mobilecash = 40, .SupportersCoin = 9};
    EXPECT_EQ(ShopHandler::GetCurrentCurrencyString(CurrencyItemID::Bp, account), "123456789012345678901234");
    // Ids and account fields differ in name: Fan reads SupportersCoin and Mc reads Mobilecash.
    EXPECT_EQ(ShopHandler::GetCurrentCurrency(CurrencyItemID::Fan, account), BigInteger(9));
    EXPECT_EQ(ShopHandler::GetCurrentCurrency(CurrencyItemID::Mc, account), BigInteger(40));
    // Text that is not a number counts as a balance of zero.
    EXPECT_EQ(ShopHandler::GetCurrentCurrencyString(CurrencyItemID::Bp, {.Money = "lots"}), "0");
}

TEST(ShopHandler, JudgesTheUsersOwnLimitAndTheServersOne) {
    struct Case {
        Limits Limit;
        Limits Bought;
        int Max;
        int Current;
        bool IsRemaining;
        int ServerMax;
        bool ServerRemaining;
    };
    // Max and Current describe the user's own limit. In the second row 1 of 5 per account would
    // leave four, but today's 3 of 3 is used up, so the result is 3/3 with nothing remaining. A
    // full server limit, 100 of 100, blocks the user too, yet leaves the user's pair at 0/0. In
    // the last row the server still has one left, and only the user's 2 of 2 blocks the purchase.
    const Case cases[] = {
        {{}, {}, 0, 0, true, 0, true},
        {{.PerAccount = 5, .Daily = 3}, {.PerAccount = 1, .Daily = 3}, 3, 3, false, 0, true},
        {{.PerAccount = 5}, {.PerAccount = 4}, 5, 4, true, 0, true},
        {{.Count = 100}, {.Count = 100}, 0, 0, false, 100, false},
        {{.Count = 100, .PerAccount = 2}, {.Count = 99, .PerAccount = 2}, 2, 2, false, 100, true},
    };
    for (const auto& [limit, bought, max, current, remaining, serverMax, serverRemaining] : cases) {
        const auto info = ShopHandler::GetItemRemainInfo(Product(limit), Bought(bought));
        EXPECT_EQ(info.MaxCount, max);
        EXPECT_EQ(info.CurrentCount, current);
        EXPECT_EQ(info.IsRemaining, remaining) << max << "/" << current;
        const auto server = ShopHandler::GetItemServerRemainInfo(Product(limit), Bought(bought));
        EXPECT_EQ(server.MaxCount, serverMax);
        EXPECT_EQ(server.IsRemaining, serverRemaining);
    }
    // A null purchase record leaves nothing remaining, even without a limit. GetRemainingPurchases
    // reads null differently, as nothing bought yet.
    EXPECT_FALSE(ShopHandler::GetItemRemainInfo(Product({}), nullptr).IsRemaining);

    const PurchaseInfosById none;
    EXPECT_FALSE(ShopHandler::IsLimitedProductPurchasable(Product({}), none)) << "no counters yet";
    // The entry's counters are all unset, but its presence under the product's id is enough to
    // turn the answer from not purchasable to purchasable.
    const PurchaseInfosById counted{{7, Bought({})}};
    EXPECT_TRUE(ShopHandler::IsLimitedProductPurchasable(Product({}), counted));
    EXPECT_FALSE(ShopHandler::HasAnyLimits(Product({}), counted));
    // A product bought up to its limit is still a limited one, and so is one sold for a while.
    for (const std::int64_t bought : {0, 1, 5})
        EXPECT_TRUE(ShopHandler::HasAnyLimits(Product({.PerAccount = 5}), {{7, Bought({.PerAccount = bought})}}))
            << bought << " of 5";
    EXPECT_TRUE(ShopHandler::HasAnyLimits(Product({}, DateTime(2026, 1, 1)), counted));
}

TEST(ShopHandler, OffersNoMoreThanTheSmallestRemainder) {
    // The result is the smallest of the remainders, capped at 10. A limit of 20 with 5 bought
    // leaves 15 and gives 10; the last row leaves 10 - 9 = 1 on the server and 4 - 1 = 3 today, so
    // it gives 1. Unset counters count as zero.
    const std::tuple<Limits, Limits, int> cases[] = {
        {{}, {}, 10},
        {{.Count = 5}, {.Count = 3}, 2},
        {{.PerAccount = 20}, {.PerAccount = 5}, 10},
        {{.Count = 1000, .PerAccount = 1}, {}, 1},
        {{.Daily = 3}, {.Daily = 3}, 0},
        {{.Count = 10, .Daily = 4}, {.Count = 9, .Daily = 1}, 1},
    };
    for (const auto& [limit, bought, remaining] : cases)
        EXPECT_EQ(ShopHandler::GetRemainingPurchases(*Product(limit), Bought(bought)), remaining) << remaining;
    EXPECT_EQ(ShopHandler::GetRemainingPurchases(*Product({.PerAccount = 4}), nullptr), 4);
}

TEST(ShopHandler, EndsAWindowAtItsTimeAndAChainBackAtItsFirstStep) {
    const DateTime end = DateTime::Utc(2030, 1, 1);
    // The end itself lies outside the window: at that moment the sale is over, one second earlier
    // it is still open.
    EXPECT_TRUE(ShopHandler::IsTimeLimitExceeded(*Product({}, end), end));
    EXPECT_FALSE(ShopHandler::IsTimeLimitExceeded(*Product({}, end), end.AddSeconds(-1)));
    EXPECT_FALSE(ShopHandler::IsTimeLimitExceeded(*Product({}), end));

    const auto chain = Product({.Count = 3});
    // Each row gives the completions bought, the step and whether the chain is over. Three of
    // three completions are not enough: the step must also be back at 0, so a round standing at
    // step 2 may still be finished.
    const std::tuple<std::optional<std::int64_t>, std::optional<std::int64_t>, bool> cases[] = {
        {3, std::nullopt, true}, {3, 0, true}, {3, 2, false}, {2, 0, false}};
    for (const auto& [count, step, isOver] : cases) {
        const PurchaseInfosById infos{{7, Bought({.Count = count}, step)}};
        EXPECT_EQ(ShopHandler::IsGivenChainPackageOver(*chain, infos), isOver);
    }
    EXPECT_TRUE(ShopHandler::IsGivenChainPackageOver(*chain, {}));
}

/// A chain of three steps, numbered 71 to 73, with the given completion limit.
Ref<Server::ShopProduct> ChainOfThree(Limits limit) {
    // Steps are appended in order because the counters' step is an index into Products: 1 leads to
    // 72. Only 73, the last, gets true as its second value.
    auto chain = Product(limit);
    for (const std::int64_t step : {71, 72, 73})
        chain->Products.push_back(RefOf(Server::ShopProductChain{step, step == 73}));
    return chain;
}

TEST(ShopHandler, ReadsAChainsProgressFromItsCounters) {
    std::vector<Ref<Server::ShopProduct>> steps;
    // Each step is a product of its own, found in this list by its id, while the counters are kept
    // under the chain's id, 7.
    for (const std::int64_t id : {71, 72, 73})
        steps.push_back(RefOf(Server::ShopProduct{.Productid = id}));
    const DateTime now = DateTime::Utc(2030, 1, 1);
    struct Case {
        const char* Name;
        Limits Limit;
        Limits Bought;
        std::optional<std::int64_t> Step;
        std::int64_t Current;
        bool IsOver;
        bool IsSoldOut;
        bool CanBuyStep;
        int LimitLeft;
    };
    // LimitLeft of 0 does not by itself mean that a chain is over: the unlimited chain has 0 too,
    // and so has the third row, where step 73 can still be bought. IsOver needs step 0 and a limit
    // reached, be it the account's or the server's.
    const Case cases[] = {
        {"in progress", {.PerAccount = 1}, {.PerAccount = 0}, 1, 72, false, false, true, 1},
        {"completed", {.PerAccount = 1}, {.PerAccount = 1}, 0, 71, true, true, false, 0},
        {"completions used up, but a new round begun",
         {.PerAccount = 1},
         {.PerAccount = 1},
         2,
         73,
         false,
         false,
         true,
         0},
        {"no step sent", {.PerAccount = 2}, {.PerAccount = 1}, std::nullopt, 71, false, false, true, 1},
        {"unlimited", {}, {}, 0, 71, false, false, true, 0},
        {"server-wide limit reached", {.Count = 5}, {.Count = 5}, 0, 71, true, true, false, 0},
    };
    for (const Case& test : cases) {
        const auto chain = ChainOfThree(test.Limit);
        const PurchaseInfosById infos{{7, Bought(test.Bought, test.Step)}};
        const auto progress = ShopHandler::GetChainProgress(chain, infos, {}, steps, now);
        ASSERT_TRUE(progress) << test.Name;
        EXPECT_EQ(progress->Current->Productid, test.Current) << test.Name;
        EXPECT_EQ(progress->Length, 3) << test.Name;
        EXPECT_EQ(progress->IsOver, test.IsOver) << test.Name;
        EXPECT_EQ(progress->IsSoldOut, test.IsSoldOut) << test.Name;
        EXPECT_EQ(progress->CanBuyStep, test.CanBuyStep) << test.Name;
        EXPECT_EQ(progress->LimitLeft, test.LimitLeft) << test.Name;
    }

    // Without counters, or without the current step's product, there is nothing to show.
    const auto chain = ChainOfThree({.PerAccount = 1});
    EXPECT_FALSE(ShopHandler::GetChainProgress(chain, {}, {}, steps, now));
    // Step 1 needs product 72, but the list holds only 71.
    EXPECT_FALSE(ShopHandler::GetChainProgress(chain, {{7, Bought({}, 1)}}, {}, {steps[0]}, now));
    // A step past the end looks up no product.
    EXPECT_FALSE(ShopHandler::GetChainProgress(chain, {{7, Bought({}, 3)}}, {}, steps, now));
    // Past its window a chain is sold out, in progress or not.
    chain->Limit->Time = now;
    // The time was set on the chain that the checks above share, so checks of an open window have
    // to come before it.
    EXPECT_TRUE(ShopHandler::GetChainProgress(chain, {{7, Bought({}, 1)}}, {}, steps, now)->IsSoldOut);
}

TEST(ShopHandler, ShowsAChainsStepsAsBoughtCurrentOrLocked) {
    using State = ShopHandler::ChainStepState;
    // The hidden flag matters only for steps ahead: step 2 turns from Locked to Hidden, while
    // steps 0 and 1 stay Bought and Current.
    const std::tuple<std::int64_t, std::int64_t, bool, State> cases[] = {
        {0, 1, false, State::Bought}, {0, 1, true, State::Bought}, {1, 1, true, State::Current},
        {2, 1, false, State::Locked}, {2, 1, true, State::Hidden},
    };
    for (const auto& [index, current, isHidden, state] : cases)
        EXPECT_EQ(ShopHandler::GetChainStepState(index, current, isHidden), state) << index << isHidden;

    // A completed chain shows every step bought but the last.
    const auto chain = ChainOfThree({.PerAccount = 1});
    // Completing the chain puts its step back to 0, which alone would look like a fresh start.
    // With the limit used up the strip therefore stands at the last index, 2; otherwise it follows
    // the stored step.
    EXPECT_EQ(ShopHandler::GetChainStripStep(*chain, {{7, Bought({.PerAccount = 1}, 0)}}), 2);
    EXPECT_EQ(ShopHandler::GetChainStripStep(*chain, {{7, Bought({.PerAccount = 0}, 1)}}), 1);
}

TEST(ShopHandler, ChecksThePriceAgainstTheBalanceAndStarPoints) {
    const Server::RawAccount_Currency account{.Money = "60", .Vellcash = 60};
    struct Case {
        const char* Currency;
        std::int64_t StarPoints;
        bool IsEnough;
        std::int64_t Left;
        const char* Key;
    };
    // Star points are added to the balance before the price of 100 is taken off: 60 + 40 leaves 0,
    // which is enough, and 60 + 30 leaves -10. The error key is filled in even when the price can
    // be paid, so callers must go by IsEnough.
    const Case cases[] = {
        {"BP", 40, true, 0, "NOT_ENOUGH_MONEY"},
        {"BP", 30, false, -10, "NOT_ENOUGH_MONEY"},
        {"VELLCASH", 0, false, -40, "NOT_ENOUGH_VC"},
        {"TROPHY", 0, false, -40, "NOT_ENOUGH_MONEY"},
    };
    for (const auto& [currency, starPoints, isEnough, left, key] : cases) {
        const auto check = ShopHandler::CheckEnoughCurrency(account, BigInteger(100), currency, starPoints);
        EXPECT_EQ(check.IsEnough, isEnough) << currency;
        EXPECT_EQ(check.LeftCurrency, BigInteger(left)) << currency;
        EXPECT_EQ(check.ErrorKey, key) << currency;
    }
    const Server::RawAccount_Currency rich{.Money = "100000000000000000000"};
    // The prices lie one below and one above a balance of 10^20. A double would round both to the
    // balance and let the second one pass.
    EXPECT_TRUE(ShopHandler::CheckEnoughCurrency(rich, BigInteger::Parse("99999999999999999999"), "BP", 0).IsEnough);
    EXPECT_FALSE(ShopHandler::CheckEnoughCurrency(rich, BigInteger::Parse("100000000000000000001"), "BP", 0).IsEnough);
}

TEST(ShopBillingCurrencies, KeepsTheStoresPriceTextAndPicksOutItsSign) {
    using Country = ShopBillingCurrencies::Country;
    const auto signs = ShopBillingCurrencies::Signs("CNY", "KRW", "USD");
    struct Case {
        std::string Price;
        std::string Value;
        Country Icon;
        std::string Prefix;
        std::string Postfix;
    };
    const Case cases[] = {
        {"$9.99", "9.99", Country::None, "$ ", ""},
        {"1,99 €", "1,99", Country::None, "", "  €"},
        {"US$4.99", "4.99", Country::None, "US$ ", ""},
        {"\uFFE61,200", "1,200", Country::Korea, "", ""},
        {"1,200 USD", "1,200", Country::UnitedStates, "", ""},
        {"CNY 68", "68", Country::China, "", ""},
        {"12USD34", "12USD34", Country::None, "", ""},
        {"free", "", Country::None, "free ", ""},
        {"120", "120", Country::None, "", ""},
    };
    for (const auto& [price, value, icon, prefix, postfix] : cases) {
        const auto info = ShopBillingCurrencies::GetPriceInfo(price, signs);
        EXPECT_EQ(info.Value, value) << price;
        EXPECT_EQ(info.Icon, icon) << price;
        EXPECT_EQ(info.Prefix, prefix) << price;
        EXPECT_EQ(info.Postfix, postfix) << price;
    }
}

} // namespace
} // namespace VEXO::Game
