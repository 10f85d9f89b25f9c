#include "Engine/Base/Strings.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Trade/TradeActions.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Items/PlayerPackScrollItem.h"
#include "Game/UI/Items/ResultScreenCarousel.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;

class ItemOpeningJourney : public Journey {
protected:
    static std::vector<std::string> ReserveIds() {
        std::vector<std::string> ids;
        for (const auto& card : Stores().GetState<PlayersState>().Cards())
            if (card->IsReserve())
                ids.push_back(card->ServerPlayerId());
        return ids;
    }
    /// A club with two special coach packs besides the one that every new account holds, on the packs' screen.
    Sandbox::TestUser OnTheCoachPacksScreen() {
        const auto user = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Items::Give(host, host.Accounts().At(user.Id), Sandbox::Items::Codes::SpecialCoachPack, 2);
        });
        EnterItems();
        Select(Sandbox::Items::Codes::SpecialCoachPack);
        WaitForScreen(ScreenNames::CoachPackPreOpenScreen);
        return user;
    }
    /// Hires coaches until the server refuses another, and answers the account.
    static Sandbox::Account& FillTheStaff(Sandbox::Backend& host, const std::string& accountId) {
        auto& account = host.Accounts().At(accountId);
        try {
            for (;;)
                Sandbox::Coaches::HireFromVoucher(host, account, Server::ItemOpts{.Grade = 1});
        } catch (const Sandbox::Refusal&) {
        }
        return account;
    }
    /// Back from an opening, the bottom menu still lights the tab of the items screen.
    void ExpectItemsTabLit() {
        EXPECT_TRUE(Find("itemTab").Get("selected").ToBool());
        EXPECT_FALSE(Find("mainTab").Get("selected").ToBool());
    }
    /// The selected card of a result screen stands under the counter, with its pointer below it and above the page
    /// dots; the cards around it are no larger than it, and the chevrons lie on none of them.
    void ExpectSelectedCardInItsPlace() {
        const auto cards = Find("carousel").GetComponentsInChildren<Game::UI::ResultScreenCarouselItem>();
        const auto selected = std::ranges::find_if(cards, [](const auto& card) {
            return card->IsActiveSelf() && card->GetNode().Find("selectionArrow").IsActive();
        });
        ASSERT_NE(selected, cards.end());
        const Bounds card = (*selected)->Rect().WorldBounds();
        const Bounds pointer = (*selected)->GetNode().Find("selectionArrow").Rect().WorldBounds();
        EXPECT_LE(card.Max.Y, Find("cardCounter").Rect().WorldBounds().Min.Y) << "the card covers the counter";
        EXPECT_LE(pointer.Max.Y, card.Min.Y + 1);
        if (IsShown("carouselDotsBar"))
            EXPECT_GE(pointer.Min.Y, Find("carouselDotsBar").Rect().WorldBounds().Max.Y)
                << "the pointer is on the dots";
        for (const auto& other : cards) {
            if (!other->IsActiveSelf())
                continue;
            EXPECT_LE(other->Rect().WorldBounds().Size().Y, card.Size().Y + 1) << other->Index;
            for (const char* chevron : {"carouselLeftButton", "carouselRightButton"})
                if (IsShown(chevron))
                    EXPECT_FALSE(other->Rect().WorldBounds().Overlaps(Find(chevron).Rect().WorldBounds()))
                        << chevron << " on card " << other->Index;
        }
    }
    /// The list of a result screen ends above its confirm button, so that its last rows can be read.
    void ExpectListClearOfConfirm() {
        const Bounds area = Find("scroll").Rect().WorldBounds();
        const Bounds confirm = Find("confirmButton").Rect().WorldBounds();
        EXPECT_GE(area.Min.Y, confirm.Max.Y) << "the list runs under the button";
        // Scrolled to its end, its last row is whole inside the list.
        for (int swipe = 0; swipe < 6; ++swipe)
            Drag("scroll", {0, 600});
        Advance(2_s);
        const auto list = Find("scroll").GetComponent<Game::UI::AdaptiveScroll>();
        float lowest = area.Max.Y;
        for (const Node& row : list->Content().Children())
            if (row.IsActive())
                lowest = std::min(lowest, row.Rect().WorldBounds().Min.Y);
        EXPECT_GE(lowest, area.Min.Y - 1) << "the last row is cut off";
    }
    /// Every row of a player pack's list holds the card's picture and figures inside its own frame.
    void ExpectRowsHoldTheirCards() {
        const auto rows =
            Find("scroll").GetComponent<Game::UI::AdaptiveScroll>()->GetVisibleItems<Game::UI::PlayerPackScrollItem>();
        ASSERT_FALSE(rows.empty());
        for (const auto& row : rows) {
            const Bounds frame = row->GetNode().Find("background").Rect().WorldBounds();
            for (const Node& part : row->GetNode().Find("playerDataSynchronizer").Children()) {
                const Bounds shown = part.Rect().WorldBounds();
                EXPECT_TRUE(frame.Contains(shown.Min) && frame.Contains(shown.Max))
                    << "row " << row->Index << " shows a part from " << shown.Min.Y << " to " << shown.Max.Y
                    << ", out of its frame from " << frame.Min.Y << " to " << frame.Max.Y;
            }
        }
    }
    /// A new account has one locker-room theme: the second is owned already once the first is opened.
    void EnterItemsWithTwoThemes() {
        const auto user = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Items::Give(host, host.Accounts().At(user.Id), Sandbox::Items::Codes::LockerRoomTheme, 1);
        });
        EnterItems();
    }
    /// The stack that does not expire, where there is one: a new account holds the agents' bronze BP cards apart.
    static Ref<Game::ItemExpanded> Lasting(std::int64_t code) {
        const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
        const auto item = std::ranges::find_if(
            items, [&](const auto& held) { return held->ItemCode() == code && !held->ExpireTime(); });
        return item == items.end() ? HeldItem(code) : *item;
    }
    void Select(std::int64_t code) {
        const auto item = Lasting(code);
        ASSERT_TRUE(item) << code;
        Stores().Dispatch(InventoryItemSelectedAction{item});
    }
    /// Opens one player pack of the kind, through its screen, up to the cards that it gave.
    void OpenOnePlayerPack(std::int64_t code) {
        Select(code);
        WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
        Tap("whiteButton");
        WaitForScreen(ScreenNames::PlayerPackResultScreen);
        Advance(1_s);
    }
};

TEST_F(ItemOpeningJourney, APlayerPackRevealsItsCardsAndPutsThemInTheReserve) {
    EnterItems();
    const auto held = HeldCount(Sandbox::Items::Codes::BronzePlayerPack);
    ASSERT_GE(held, 2);
    const auto reserveBefore = ReserveIds();

    Select(Sandbox::Items::Codes::BronzePlayerPack);
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    EXPECT_EQ(TextOf("possessionCount"), std::to_string(held));
    EXPECT_EQ(TextOf("mainButton"), "Open " + std::to_string(held));
    // The room in the reserve, which bounds how many open at once, is told beside the pack.
    const auto room = Stores().GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers();
    EXPECT_EQ(TextOf("reserveRoomText"), fmt::format("Reserve {} / {}", reserveBefore.size(), room));
    Tap("whiteButton");
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(1_s);
    Screenshot("PlayerPackResultScreen-single");
    EXPECT_EQ(TextOf("playerValueText"), "Value");
    EXPECT_TRUE(IsShown("singleOpenAnimation"));
    EXPECT_FALSE(IsShown("multiOpenAnimation"));
    ExpectSelectedCardInItsPlace();
    ExpectRowsHoldTheirCards();

    const auto reserveAfter = ReserveIds();
    ASSERT_EQ(reserveAfter.size(), reserveBefore.size() + 1);
    EXPECT_EQ(HeldCount(Sandbox::Items::Codes::BronzePlayerPack), held - 1);

    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    EXPECT_EQ(TextOf("possessionCount"), std::to_string(held - 1));

    // The two packs left, opened together: the value beside their two cards is the selected card's.
    ASSERT_EQ(held - 1, 2);
    Tap("mainButton");
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(1_s);
    EXPECT_EQ(TextOf("cardCounter"), "1 / 2");
    EXPECT_EQ(TextOf("playerValueText"), "Value of the selected card");
    // Each of the two cards shows once.
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{0, 1}));
    ExpectSelectedCardInItsPlace();
    Screenshot("PlayerPackResultScreen-two");
    // A tap on the other one selects it where it stands.
    for (const auto& card : Find("carousel").GetComponentsInChildren<Game::UI::ResultScreenCarouselItem>())
        if (card->IsActiveSelf() && card->Index == 1)
            Tap(card->GetNode());
    Advance(500_ms);
    EXPECT_EQ(TextOf("cardCounter"), "2 / 2");
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{0, 1}));
}

TEST_F(ItemOpeningJourney, APackClosedWhileItsOpeningPlaysSaysWhichCardsItGave) {
    EnterItems();
    const auto reserveBefore = ReserveIds();
    Select(Sandbox::Items::Codes::BronzePlayerPack);
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    Tap("whiteButton");
    // The server has answered and the opening plays: the user closes before the cards are shown.
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<ItemsState>().OpenedItemResult.Get() != nullptr; }));
    Tap("backButton");
    WaitForScreen(ScreenNames::ItemScreen);
    ASSERT_TRUE(WaitFor([&] { return IsShown("message"); })) << "the spent pack told nothing";
    const auto reserveAfter = ReserveIds();
    ASSERT_EQ(reserveAfter.size(), reserveBefore.size() + 1);
    const auto& cards = Stores().GetState<PlayersState>().Cards();
    const auto card = std::ranges::find_if(cards, [&](const auto& held) {
        return held->IsReserve() && std::ranges::find(reserveBefore, held->ServerPlayerId()) == reserveBefore.end();
    });
    ASSERT_NE(card, cards.end());
    EXPECT_EQ(TextOf("message"), (*card)->Name + " joined your reserve.");
    Screenshot("ItemScreen-pack-closed-while-opening");
}

TEST_F(ItemOpeningJourney, ThePacksTradeButtonLeadsToTheScoutersAndBackToTheItemsWhileTheTradeIsOpen) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    ASSERT_GE(HeldCount(Codes::BronzePlayerPack), 2);
    OpenOnePlayerPack(Codes::BronzePlayerPack);
    Tap("tradeButton");
    WaitForScreen(ScreenNames::TradeScoutScreen);
    EXPECT_FALSE(Stores().GetState<ItemsState>().OpenedItemResult.Get()) << "the result is left behind";
    PressBack();
    WaitForScreen(ScreenNames::ItemScreen);
    ExpectItemsTabLit();

    // Closed by the server, the trade is not offered.
    Stores().Dispatch(TradeStatusUpdatedAction{RefOf(Server::RecycleStatus{.Enable = false})});
    OpenOnePlayerPack(Codes::BronzePlayerPack);
    Find("confirmButton");
    EXPECT_FALSE(IsShown("tradeButton"));
}

TEST_F(ItemOpeningJourney, TenOfTwentyFivePacksFillTheReserveToWhatIsLeft) {
    using Codes = Sandbox::Items::Codes;
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        Sandbox::Items::Give(host, account, Codes::BronzePlayerPack, 25 - 3);
        const auto most = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
        const auto spid = Sandbox::Cards::All(account).front()->Spid;
        for (auto reserve = std::ranges::count(Sandbox::Cards::All(account), std::string(Sandbox::Cards::Reserve),
                                               &Server::Player::State);
             reserve < most - 14; ++reserve)
            Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve});
    });
    EnterItems();
    ASSERT_EQ(HeldCount(Codes::BronzePlayerPack), 25);
    Select(Codes::BronzePlayerPack);
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    EXPECT_EQ(TextOf("mainButton"), "Open 10");

    Tap("mainButton");
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(2_s);
    EXPECT_EQ(TextOf("cardCounter"), "1 / 10");
    // The value shown is the selected card's, not the ten's together, and says so.
    EXPECT_EQ(TextOf("playerValueText"), "Value of the selected card");
    EXPECT_TRUE(IsShown("carouselRightButton"));
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{9, 0, 1})) << "the row wraps round from the last card";
    Screenshot("PlayerPackResultScreen-ten");
    ExpectSelectedCardInItsPlace();
    ExpectRowsHoldTheirCards();
    // A row of the list brings its own card to the middle, from either side.
    const auto tapRow = [&](int entry) {
        const auto rows =
            Find("scroll").GetComponent<Game::UI::AdaptiveScroll>()->GetVisibleItems<Game::UI::PlayerPackScrollItem>();
        const auto row = std::ranges::find(rows, entry, [](const auto& shown) { return shown->Index; });
        ASSERT_NE(row, rows.end());
        Tap((*row)->GetNode());
        Advance(1_s);
    };
    for (const auto& [entry, shown] :
         {std::pair(2, std::vector{1, 2, 3}), std::pair(1, std::vector{0, 1, 2}), std::pair(0, std::vector{9, 0, 1})}) {
        tapRow(entry);
        EXPECT_EQ(CardsInTheCarousel(), shown) << entry;
        EXPECT_EQ(TextOf("cardCounter"), std::to_string(entry + 1) + " / 10");
    }
    ExpectListClearOfConfirm();

    Tap("confirmButton");
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    EXPECT_EQ(TextOf("possessionCount"), "15");
    EXPECT_EQ(TextOf("mainButton"), "Open 4");
}

TEST_F(ItemOpeningJourney, AFullReserveRefusesAPlayerPackAndATeamPackageBeforeEitherOpens) {
    using Codes = Sandbox::Items::Codes;
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        const auto most = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
        const auto spid = Sandbox::Cards::All(account).front()->Spid;
        for (auto reserve = std::ranges::count(Sandbox::Cards::All(account), std::string(Sandbox::Cards::Reserve),
                                               &Server::Player::State);
             reserve < most; ++reserve)
            Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve});
    });
    EnterItems();
    const auto reserve = ReserveIds();
    for (const auto code : {Codes::BronzePlayerPack, Codes::ClubTeamPackage}) {
        const auto held = HeldCount(code);
        Select(code);
        WaitForScreen(GenericInfoPopupConfig::PopupName);
        EXPECT_TRUE(ShowsText("Your reserve is full. Release or sell a player to make room for new cards.")) << code;
        Screenshot("ItemOpeningReserveFull");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::ItemScreen);
        EXPECT_EQ(HeldCount(code), held) << code;
    }
    EXPECT_EQ(ReserveIds(), reserve);
}

TEST_F(ItemOpeningJourney, SeveralPacksShowEveryCardBestFirstAndOpenNoMoreThanTheReserveHolds) {
    EnterItems();
    const auto held = HeldCount(Sandbox::Items::Codes::BronzePlayerPack);
    Select(Sandbox::Items::Codes::BronzePlayerPack);
    WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
    Tap("mainButton");
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    EXPECT_EQ(TextOf("cardCounter"), "1 / " + std::to_string(held));
    Advance(2_s);
    EXPECT_EQ(HeldCount(Sandbox::Items::Codes::BronzePlayerPack), 0);
    Screenshot("PlayerPackResultScreen");

    Tap("backButton");
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_FALSE(Stores().GetState<ItemsState>().SelectedInventoryItem.Get());
    ExpectItemsTabLit();
}

TEST_F(ItemOpeningJourney, ALockedBoxOpensAsOftenAsTheKeysAllowAndListsWhatItGave) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    ASSERT_EQ(HeldCount(Codes::LockedBox), 3);
    ASSERT_EQ(HeldCount(Codes::BoxKey), 7);
    Select(Codes::LockedBox);
    WaitForScreen(ScreenNames::BoxRandomPreOpenScreen);
    // With enough keys the lock opens before the buttons take a tap.
    ASSERT_TRUE(RunUntil([&] { return Find(ScreenNames::BoxRandomPreOpenScreen).Get("unlocked").ToBool(); }));
    EXPECT_EQ(TextOf("requiredCountText"), "3");
    EXPECT_EQ(TextOf("hasCountText"), "7");
    EXPECT_TRUE(ShowsText("Bronze Player Pack"));
    EXPECT_EQ(TextOf("rewardsTitle"), "Possible rewards") << "a box gives one of them";
    EXPECT_EQ(TextOf("mainButton"), "Open 2");
    Screenshot(ScreenNames::BoxRandomPreOpenScreen);
    // A reward tells what it is when tapped.
    Tap("scroll/reward" + std::to_string(Codes::BronzePlayerPack));
    Advance(1_s);
    EXPECT_TRUE(Find("scroll/reward" + std::to_string(Codes::BronzePlayerPack)).Get("selected").ToBool());
    // It opens above the list, over none of the other rewards.
    ASSERT_FALSE(Find("Hints").Children().empty());
    const Bounds hint = Find("Hints").Children().front().Rect().WorldBounds();
    EXPECT_GE(hint.Min.Y, Find("scroll").Rect().WorldBounds().Max.Y - 1);
    Screenshot("BoxRandomPreOpenScreen-hint");

    Tap("mainButton");
    Tap("skipAnimationButton");
    WaitForScreen(ScreenNames::PackageResultScreen);
    EXPECT_EQ(HeldCount(Codes::LockedBox), 1);
    EXPECT_EQ(HeldCount(Codes::BoxKey), 1);
    Advance(1_s);
    Screenshot(ScreenNames::PackageResultScreen);
    ExpectListClearOfConfirm();

    Tap("confirmButton");
    WaitForScreen(ScreenNames::BoxRandomPreOpenScreen);
    EXPECT_TRUE(IsShown("unusableBar"));
    EXPECT_FALSE(IsShown("mainButton"));
}

TEST_F(ItemOpeningJourney, TheLastBoxesOfAStackAreStillTitledARandomBoxOnceTheyAreOpen) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    ASSERT_EQ(HeldCount(Codes::SeasonBox), 2);
    Select(Codes::SeasonBox);
    WaitForScreen(ScreenNames::BoxRandomPreOpenScreen);
    EXPECT_EQ(TextOf("title"), "Random box");
    Advance(1_s);
    Tap("mainButton");
    Tap("skipAnimationButton");
    WaitForScreen(ScreenNames::PackageResultScreen);
    // The stack is gone from the inventory by now, and with it the item that was chosen to open.
    EXPECT_EQ(HeldCount(Codes::SeasonBox), 0);
    Advance(1_s);
    EXPECT_EQ(TextOf("title"), "Random box");
    Screenshot("PackageResultScreen-lastBoxes");
}

TEST_F(ItemOpeningJourney, ABoxLockedByBpWritesBothAmountsAsTheBalanceIsWritten) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    // The same box, asking for more BP than the account holds instead of keys.
    const auto box = Lasting(Codes::LockedBox);
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->StaticItem->Opts);
    box->StaticItem->Opts->RequiredItemId = 1;
    box->StaticItem->Opts->RequiredItemNum = 2'500'000'000'000;
    // A reward's amount is written as amounts of money are.
    ASSERT_TRUE(box->StaticItem->Opts->RandomboxRate);
    const auto& rate = box->StaticItem->Opts->RandomboxRate->at(0);
    rate->ItemNum = 25'000;
    Stores().Dispatch(InventoryItemSelectedAction{box});
    WaitForScreen(ScreenNames::BoxRandomPreOpenScreen);
    Advance(1_s);
    EXPECT_EQ(TextOf("requiredCountText"), "2.5T");
    ASSERT_EQ(Stores().GetState<AccountState>().Currency().Money, "2000000000");
    EXPECT_EQ(TextOf("hasCountText"), "2B");
    EXPECT_TRUE(Find("hasCountText").Get("locked").ToBool());
    EXPECT_EQ(TextOf("requiredItemName"), "BP");
    EXPECT_TRUE(IsShown("unusableBar"));
    EXPECT_EQ(TextOf("scroll/reward" + std::to_string(rate->ItemId) + "/amount"), "25,000");
    Screenshot("BoxRandomPreOpenScreen-bp");

    // A key whose row comes after the screen: the panel names it once it is there.
    const std::int64_t lateKey = 990000001;
    box->StaticItem->Opts->RequiredItemId = lateKey;
    box->StaticItem->Opts->RequiredItemNum = 1;
    PressBack();
    WaitForScreen(ScreenNames::ItemScreen);
    Stores().Dispatch(InventoryItemSelectedAction{box});
    WaitForScreen(ScreenNames::BoxRandomPreOpenScreen);
    Advance(1_s);
    EXPECT_EQ(TextOf("requiredItemName"), "");
    const auto& statics = Stores().GetState<StaticDataState>();
    auto items = MakeRef<Server::StaticRows<Server::StaticITEM>>(*statics.Items.Get());
    auto row = MakeRef<Server::StaticITEM>(*statics.FindItemRow(std::to_string(Codes::BoxKey)));
    row->ItemId = lateKey;
    row->Name = "Vault Key";
    items->insert_or_assign(std::to_string(lateKey), row);
    Stores().Dispatch(ItemsUpdatedAction{items});
    Advance(1_s);
    EXPECT_EQ(TextOf("requiredItemName"), "Vault Key");
}

TEST_F(ItemOpeningJourney, APackageSumsWhatItGaveOfEachItem) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    const auto bpCards = Lasting(Codes::BronzeBpCard)->Count();
    Select(Codes::StarterPackage);
    WaitForScreen(ScreenNames::BoxRandomPreOpenScreen);
    EXPECT_EQ(TextOf("rewardsTitle"), "Contents") << "a package gives everything that it lists";
    Advance(1_s);
    Screenshot("BoxRandomPreOpenScreen-package");
    Tap("mainButton");
    // Its two grants spread out from the middle together, rather than coming in one after the other.
    const auto cards = [this] {
        std::vector<Handle<Game::UI::ResultScreenCarouselItem>> all;
        if (IsShown("carousel"))
            all = Find("carousel").GetComponentsInChildren<Game::UI::ResultScreenCarouselItem>();
        std::erase_if(all, [](const auto& card) { return card->IsMarkedForRemoval; });
        return all;
    };
    const auto shown = [&] {
        return std::ranges::count_if(cards(), [](const auto& card) { return card->IsActiveSelf(); });
    };
    ASSERT_TRUE(RunUntil([&] { return shown() > 0; }));
    EXPECT_GE(cards().size(), 2U);
    EXPECT_EQ(shown(), std::ssize(cards())) << "the cards came in one by one";
    WaitForScreen(ScreenNames::PackageResultScreen);
    EXPECT_EQ(TextOf("scrollQuantityText"), "Received: 3");
    EXPECT_TRUE(IsShown("singleAnimation") && !IsShown("multiAnimation"));
    EXPECT_EQ(Lasting(Codes::BronzeBpCard)->Count(), bpCards + 2);
    EXPECT_EQ(HeldCount(Codes::StarterPackage), 0);

    // A grant of more than one carries its count, a currency's card as well as an item's; a single grant none.
    const auto grant = [](std::int64_t code, std::int64_t count) {
        return MakeRef<PackageOpenedResult>(
            MakeRef<Server::ItemUseResult>(Server::ItemUseResult{.Itemcode = code, .Count = count}),
            Codes::StarterPackage);
    };
    Stores().Dispatch(PackageOpenSuccessfulAction{
        {grant(1, 5000), grant(Codes::BronzePlayerPack, 1), grant(Codes::BronzeBpCard, 2)}});
    Advance(1_s);
    // Each card shown: whether it is a currency's, and its count badge, empty when hidden.
    std::vector<std::pair<bool, std::string>> badges;
    for (const auto& card : Find("carousel").GetComponentsInChildren<Game::UI::ResultScreenCarouselItem>()) {
        if (!card->IsActiveSelf() || card->IsMarkedForRemoval)
            continue;
        const Node badge = card->GetNode().FindAll("duplicatesTextParent").at(0);
        badges.emplace_back(card->GetNode().FindAll("currencyCard").at(0).IsActive(),
                            badge.IsActive() ? Text(card->GetNode().FindAll("duplicatesText").at(0)).GetText() : "");
    }
    std::ranges::sort(badges);
    const std::vector<std::pair<bool, std::string>> expected{{false, ""}, {false, "×2"}, {true, "×5000"}};
    EXPECT_EQ(badges, expected);
    Screenshot("PackageResultScreen-currency");
}

TEST_F(ItemOpeningJourney, AnExpiringStackTellsTheDayAndTheClockTimeOfItsEnd) {
    EnterItems();
    const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
    const auto expiring = std::ranges::find_if(items, [](const auto& held) {
        return held->ItemCode() == Sandbox::Items::Codes::BronzeBpCard && held->ExpireTime();
    });
    ASSERT_NE(expiring, items.end()) << "a new account holds the agents' bronze BP cards apart";
    Stores().Dispatch(InventoryItemSelectedAction{*expiring});
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    // A time of day, as the other dates write theirs, not a length of time.
    const DateTime end = (*expiring)->ExpireTime()->ToLocalTime();
    EXPECT_EQ(TextOf("expirationDate"), fmt::format("Expires {}/{}/{} at {}:{:02}", end.Month(), end.Day(), end.Year(),
                                                    end.Hour(), end.Minute()));
}

/// While the inventory is on screen, a stack whose time runs out leaves it within the check's ten seconds, and the
/// inventory's count drops with it; the lasting stack of the same item stays, and nothing is asked of the server.
TEST_F(ItemOpeningJourney, AStackThatExpiresWhileTheInventoryIsShownLeavesIt) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    Advance(1_s);
    Tap("inventoryTabButton");
    Advance(1_s);
    const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
    const auto expiring = std::ranges::find_if(
        items, [](const auto& held) { return held->ItemCode() == Codes::BronzeBpCard && held->ExpireTime(); });
    ASSERT_NE(expiring, items.end()) << "a new account holds the agents' bronze BP cards apart";
    const std::string id = (*expiring)->Id();
    const DateTime end = *(*expiring)->ExpireTime();
    const std::size_t held = items.size();
    const DateTime after = end + 1_s;
    // Whatever else ends by then goes with it.
    const auto lasting = std::ranges::count_if(
        items, [&](const auto& item) { return !item->ExpireTime() || *item->ExpireTime() > after; });
    ASSERT_LT(lasting, std::ssize(items));
    const std::string count = "inventoryPanel/filterDropdown/dropdownButton/countLabel";
    EXPECT_EQ(TextOf(count), std::to_string(held));
    const auto reads = LocalServer.Requests("GET /item").size();

    Skip(after - LocalServer.Now());
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto& now = Stores().GetState<ItemsState>().ExpandedItems.Get();
            return std::ranges::none_of(now, [&](const auto& item) { return item->Id() == id; });
        },
        11_s));
    Advance(1_s);
    EXPECT_EQ(TextOf(count), std::to_string(lasting));
    EXPECT_TRUE(Lasting(Codes::BronzeBpCard));
    EXPECT_EQ(LocalServer.Requests("GET /item").size(), reads);
    Screenshot("ItemScreenInventoryAfterAnExpiry");
}

// A transfer coupon is used where it applies: its screen says so in place of the open buttons. A jersey, capped to one
// opening, offers only the one button, which opens one of the three held.
TEST_F(ItemOpeningJourney, ACouponCannotBeOpenedAndAJerseyOpensOneAtATime) {
    using Codes = Sandbox::Items::Codes;
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        Sandbox::Items::Give(host, account, Codes::TransferCoupon, 2);
        Sandbox::Items::Give(host, account, Codes::JerseyCard, 3);
    });
    EnterItems();

    Select(Codes::TransferCoupon);
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    Advance(500_ms);
    EXPECT_TRUE(IsShown("unusableBar"));
    EXPECT_EQ(TextOf("unusableBarText"), "This item is used where it applies, and can't be opened.");
    EXPECT_FALSE(Find("unusableBarText").Get("truncated").ToBool()) << "the reason reads whole";
    EXPECT_FALSE(IsShown("mainButton"));
    EXPECT_FALSE(IsShown("whiteButton"));
    EXPECT_EQ(TextOf("possessionCount"), std::to_string(HeldCount(Codes::TransferCoupon)));
    Screenshot("DefaultPreOpenScreen-unusable");
    Tap("backButton");
    WaitForScreen(ScreenNames::ItemScreen);

    const auto jerseys = HeldCount(Codes::JerseyCard);
    ASSERT_GE(jerseys, 3);
    Select(Codes::JerseyCard);
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    Advance(500_ms);
    EXPECT_FALSE(IsShown("unusableBar"));
    EXPECT_FALSE(IsShown("whiteButton"));
    EXPECT_EQ(TextOf("mainButton"), "Open");
    Screenshot("DefaultPreOpenScreen-cappedToOne");
    Tap("mainButton");
    ASSERT_TRUE(RunUntil([&] { return HeldCount(Codes::JerseyCard) == jerseys - 1; }));
}

TEST_F(ItemOpeningJourney, CurrencyPacksPayTheirTotalIntoTheBalance) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    const auto balance = [] { return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money); };

    const auto before = balance();
    Select(Codes::BronzeBpCard);
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    // The card opens in a round bloom of light over its burst, not in a grey box the width of the screen.
    const Node flash = Node::Canvas().FindAll("flash").at(0);
    const Bounds burst = flash.Parent().Rect().WorldBounds();
    Tap("mainButton");
    double brightest = 0;
    for (int frame = 0; frame < 60 && Screens().GetTopScreenName() == ScreenNames::DefaultPreOpenScreen; ++frame) {
        brightest = std::max(brightest, flash.Get("opacity").ToNumber());
        Step(1);
    }
    EXPECT_GT(brightest, 0.3);
    const Bounds bloom = flash.Rect().WorldBounds();
    EXPECT_NEAR(bloom.Size().X, bloom.Size().Y, 1);
    EXPECT_LT(bloom.Size().X, burst.Size().X);
    WaitForScreen(ScreenNames::CurrencyPackResultScreen);
    EXPECT_EQ(TextOf("currencyDisplay"), "100,000");
    EXPECT_EQ(TextOf("currencyValue/value"), "100,000") << "the total, told apart from the card";
    const auto greeting = [this] {
        std::string shown;
        for (const char* group : {"singleAnimation", "singleCoachingPointsAnimation", "multiAnimation"})
            shown += IsShown(group) ? std::string(shown.empty() ? "" : " ") + group : "";
        return shown;
    };
    EXPECT_EQ(greeting(), "singleAnimation");
    // The amount stays on its card, even one of the widest digits.
    Advance(1_s);
    const Node amount = Find("resultCard/currencyDisplay");
    amount.GetComponent<Game::UI::CurrencyValueDisplay>()->SetValue("8888888");
    Step(2);
    const Bounds card = Find("resultCard").Rect().WorldBounds();
    const Bounds shown = amount.Rect().WorldBounds();
    EXPECT_GE(shown.Min.X, card.Min.X);
    EXPECT_LE(shown.Max.X, card.Max.X);
    EXPECT_LE(amount.Get("paintedWidth").ToNumber(), shown.Size().X + 1);
    EXPECT_EQ(balance(), before + BigInteger(100'000));
    EXPECT_EQ(amount.GetColor().ToHex(), ThemeColor("text").ToHex());
    EXPECT_EQ(Find("currencyValue/value").GetColor().ToHex(), ThemeColor("gold").ToHex());
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);

    // The coaching points of one pack are told in the accent.
    const auto points = [] { return Stores().GetState<AccountState>().Currency().CoachingPoint; };
    const auto pointsBefore = points();
    Select(Codes::CoachingPointCard);
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    Tap(IsShown("whiteButton") ? "whiteButton" : "mainButton");
    WaitForScreen(ScreenNames::CurrencyPackResultScreen);
    Advance(1_s);
    EXPECT_EQ(Find("resultCard/currencyDisplay").GetColor().ToHex(), ThemeColor("accent").ToHex());
    EXPECT_EQ(Find("currencyValue/value").GetColor().ToHex(), ThemeColor("accent").ToHex()) << "the total as well";
    EXPECT_EQ(greeting(), "singleCoachingPointsAnimation");
    EXPECT_EQ(BigInteger::Parse(Strings::Replace(TextOf("currencyDisplay"), ",", "")),
              BigInteger(points() - pointsBefore));
    Screenshot(ScreenNames::CurrencyPackResultScreen);
    // The back key ends the opening, as close does: the result goes with it, and the opening's screens are not
    // walked back through.
    PressBack();
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_FALSE(Stores().GetState<ItemsState>().OpenedItemResult.Get());
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemOpeningStatus, ItemOpeningStatus::NotOpening);

    // Three packs of drawn amounts: every amount once, with how many packs gave it, and their total.
    const auto drawn = balance();
    Select(Codes::RandomBpCard);
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    EXPECT_EQ(TextOf("mainButton"), "Open 3");
    Tap("mainButton");
    WaitForScreen(ScreenNames::RandomCurrencyPackResultScreen);
    Advance(1_s);
    const auto total = BigInteger::Parse(Strings::Replace(TextOf("totalPrice/value"), ",", ""));
    EXPECT_EQ(balance(), drawn + total);
    // The amounts say which currency they are in.
    EXPECT_TRUE(IsShown("partPrice/icon"));
    EXPECT_TRUE(IsShown("totalPrice/icon"));
    EXPECT_EQ(HeldCount(Codes::RandomBpCard), 0);
    EXPECT_EQ(TextOf("listCount"), "Received: 3");
    EXPECT_EQ(greeting(), "singleAnimation");
    Screenshot(ScreenNames::RandomCurrencyPackResultScreen);
    ExpectListClearOfConfirm();
}

TEST_F(ItemOpeningJourney, ABatchFillsItsRingPlaysItsOpeningAndShowsWhatItGave) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    const auto packs = HeldItem(Codes::RandomBpCard);
    ASSERT_TRUE(packs);
    Stores().Dispatch(MultiOpenRequestedAction{{packs}, {{packs->Id(), 3}}});
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::MultiOpenAnimationScreen);
    EXPECT_TRUE(IsShown("closeButton"));
    WaitForScreen(ScreenNames::RandomCurrencyPackResultScreen);
    EXPECT_EQ(HeldCount(Codes::RandomBpCard), 0);
}

TEST_F(ItemOpeningJourney, AnOpeningTheServerDoesNotMakeLeavesThePackAndTellsTheUser) {
    const struct {
        const char* Name;
        std::function<void(Sandbox::TestSandbox&)> Trouble;
        const char* Notice;
    } cases[] = {
        // The notice of the new week is lost, so the client still asks with last week's form and the server wants the
        // new week first.
        {"a new week of form",
         [](Sandbox::TestSandbox& server) {
             server.DropPushes();
             server.AdvanceClock(TimeSpan::FromDays(7));
         },
         "This item couldn't be used"},
        {"a refusal",
         [](Sandbox::TestSandbox& server) {
             server.Refuse("POST /item/{id}/use/{count}/lp/{version}",
                           Sandbox::Refusal(Server::ErrorCodeGameServer::PLAYER_COUNT_IS_OVER));
         },
         "Your club has too many players"},
    };
    EnterItems();
    for (const auto& [name, trouble, notice] : cases) {
        SCOPED_TRACE(name);
        const auto held = HeldCount(Sandbox::Items::Codes::BronzePlayerPack);
        const auto reserve = ReserveIds();
        Select(Sandbox::Items::Codes::BronzePlayerPack);
        WaitForScreen(ScreenNames::PlayerPackPreOpenScreen);
        trouble(LocalServer);
        Tap("whiteButton");
        WaitForScreen("GenericInfoPopup");
        EXPECT_TRUE(ShowsText(notice));
        Tap("confirmButton");
        WaitForScreen(ScreenNames::ItemScreen);
        EXPECT_EQ(HeldCount(Sandbox::Items::Codes::BronzePlayerPack), held);
        EXPECT_EQ(ReserveIds(), reserve);
        EXPECT_EQ(Stores().GetState<ItemsState>().ItemOpeningStatus.Get(), ItemOpeningStatus::NotOpening);
        LocalServer.Heal();
    }
}

TEST_F(ItemOpeningJourney, ACoachPackListsItsCoachesAndHiresOneOfThem) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    const auto coaches = [] { return Stores().GetState<TrainingCoachState>().UnfilteredTrainers.size(); };
    const auto before = coaches();
    Select(Codes::SpecialCoachPack);
    WaitForScreen(ScreenNames::CoachPackPreOpenScreen);
    WaitForText("Mateo Arandilla");
    EXPECT_TRUE(ShowsText("Osric Thornby"));
    EXPECT_FALSE(IsShown("emptyList"));
    EXPECT_EQ(TextOf("mainButton"), "Open");
    EXPECT_FALSE(IsShown("whiteButton")) << "one pack opens only one at a time";
    Advance(1_s);
    Screenshot(ScreenNames::CoachPackPreOpenScreen);

    Tap("mainButton");
    WaitForScreen(ScreenNames::CoachPackResultScreen);
    Advance(1_s);
    EXPECT_EQ(coaches(), before + 1);
    EXPECT_EQ(HeldCount(Codes::SpecialCoachPack), 0);
    EXPECT_EQ(TextOf("coachesCountText"), "1");
    EXPECT_FALSE(IsShown("quantityRow")) << "a single opening keeps no blank row for the quantity";
    const auto& hired = *Stores().GetState<TrainingCoachState>().UnfilteredTrainers.back();
    EXPECT_EQ(hired.Type, "special_train");
    EXPECT_EQ(Stores().GetState<TrainingCoachState>().ReserveTrainers->back()->Id, hired.Id);
    Screenshot(ScreenNames::CoachPackResultScreen);
    {
        // The selected coach's row lies on the face of every row under a result carousel, raised and edged in gold,
        // a special coach's card included.
        const auto& rows = Find("scroll").GetComponent<Game::UI::AdaptiveScroll>()->GetCreatedItems();
        ASSERT_EQ(rows.size(), 1U);
        const Bounds row = rows.begin()->second->Rect().WorldBounds();
        EXPECT_EQ(Window.PixelAt({row.Min.X + 40, row.Max.Y - 12}).ToHex(), ThemeColor("raised").ToHex());
        EXPECT_EQ(Window.PixelAt({row.Center().X, row.Max.Y}).ToHex(), ThemeColor("gold").ToHex());
    }
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);
    ExpectItemsTabLit();
}

TEST_F(ItemOpeningJourney, CoachPacksOpenAsManyAsTheStaffHasRoomForAndAFullStaffIsSentToItsCoaches) {
    using Codes = Sandbox::Items::Codes;
    const auto user = OnTheCoachPacksScreen();
    EXPECT_EQ(TextOf("mainButton"), "Open 3");
    EXPECT_TRUE(IsShown("whiteButton"));
    Tap("backButton");
    WaitForScreen(ScreenNames::ItemScreen);

    // A full staff, as the client is told.
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::ResourceList coaches;
        Sandbox::Coaches::SendTrainers(coaches, FillTheStaff(host, user.Id));
        host.Push(user.Id, coaches);
    });
    Advance(1_s);
    Select(Codes::SpecialCoachPack);
    WaitForScreen(ScreenNames::CoachPackPreOpenScreen);
    EXPECT_EQ(TextOf("mainButton"), "Open");
    EXPECT_FALSE(IsShown("whiteButton"));
    Tap("mainButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("No room for another coach"));
    Tap("cancelButton");
    WaitForScreen(ScreenNames::TrainingCoachScreen);
    EXPECT_EQ(Stores().GetState<TrainingCoachState>().OpenedTab, TrainingCoachScreenTab::Management);
    EXPECT_EQ(HeldCount(Codes::SpecialCoachPack), 3);
}

/// A staff filled since the client last heard of it: the server refuses the pack by the coach count, which the user is
/// told in those words, and the pack stays.
TEST_F(ItemOpeningJourney, ACoachPackOpenedIntoAStaffFilledMeanwhileSaysThereAreTooManyCoaches) {
    using Codes = Sandbox::Items::Codes;
    const auto user = OnTheCoachPacksScreen();
    LocalServer.Run([&](Sandbox::Backend& host) { FillTheStaff(host, user.Id); });
    Tap("mainButton");
    WaitForScreen("GenericInfoPopup");
    Screenshot("CoachPackIntoAFullStaff");
    EXPECT_TRUE(ShowsText("Your club has too many coaches. Dismiss some first."));
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_EQ(HeldCount(Codes::SpecialCoachPack), 3);
}

/// Coach packs opened together: there is no one pack to name in the title, and their number is counted out only for a
/// large batch.
TEST_F(ItemOpeningJourney, ABatchOfCoachPacksKeepsItsTitleAndCountsOutOnlyALargeBatch) {
    using Codes = Sandbox::Items::Codes;
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Codes::SpecialCoachPack, 7);
    });
    EnterItems();
    const auto openTogether = [this](int count) {
        const auto packs = HeldItem(Codes::SpecialCoachPack);
        ASSERT_TRUE(packs);
        Stores().Dispatch(MultiOpenRequestedAction{{packs}, {{packs->Id(), count}}});
        WaitForScreen("GenericInfoPopup");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::CoachPackResultScreen, 20_s);
        Advance(1_s);
    };
    openTogether(2);
    EXPECT_EQ(TextOf("title"), "Opening coach packs");
    EXPECT_FALSE(IsShown("quantityRow")) << "two coaches leave the count uncounted, and no blank row stands for it";
    EXPECT_FALSE(IsShown("coachesCountDescription"));
    EXPECT_EQ(TextOf("derivedFromText"), "From Special Coach Pack");
    Screenshot("CoachPackResultScreen-batch");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ItemScreen);

    openTogether(6);
    EXPECT_TRUE(IsShown("quantityRow"));
    EXPECT_EQ(TextOf("quantityTitle"), "Coaches hired");
    EXPECT_EQ(TextOf("quantityText"), "6 opened");
    // The count of a coach who came more than once stands clear of his grade.
    int counted = 0;
    for (const auto& card : Find("carousel").GetComponentsInChildren<Game::UI::ResultScreenCarouselItem>()) {
        const Node badge = card->GetNode().FindAll("duplicatesTextParent").at(0);
        if (!card->IsActiveSelf() || !badge.IsActive())
            continue;
        ++counted;
        EXPECT_FALSE(badge.Rect().WorldBounds().Overlaps(card->GetNode().FindAll("grade").at(0).Rect().WorldBounds()));
    }
    EXPECT_GE(counted, 1);
    Screenshot("CoachPackResultScreen-largeBatch");

    // Fewer than six coaches are held still in their list, though they run past its foot; six or more may be pulled.
    const auto& hired = Stores().GetState<TrainingCoachState>().UnfilteredTrainers;
    ASSERT_GE(hired.size(), 6U);
    for (const std::size_t count : {5U, 6U}) {
        std::vector<Ref<TrainerOpenedResult>> entries;
        for (std::size_t index = 0; index < count; ++index)
            entries.push_back(MakeRef<TrainerOpenedResult>(hired.at(index), Codes::SpecialCoachPack));
        Stores().Dispatch(CoachesPackOpenSuccessfulAction{entries});
        Advance(1_s);
        const auto& list = *Find("scroll").GetComponent<Game::UI::AdaptiveScroll>();
        EXPECT_GT(list.GetContentViewMaxSize(), list.GetScrollViewMaxSize()) << count;
        EXPECT_EQ(list.IsElastic(), count >= 6) << count;
        if (count == 5)
            Screenshot("CoachPackResultScreen-fiveCoaches");
    }
}

TEST_F(ItemOpeningJourney, ATeamPackageShowsItsPlayersAndGivesThemAll) {
    using Codes = Sandbox::Items::Codes;
    EnterItems();
    const auto reserveBefore = ReserveIds();
    Select(Codes::ClubTeamPackage);
    WaitForScreen(ScreenNames::TeamPackagePreOpenScreen);
    ASSERT_TRUE(WaitFor([] { return Stores().GetState<ItemsPreOpenState>().ExpandedPlayersWithPrices.size() == 3; }));
    Advance(1_s);
    Screenshot(ScreenNames::TeamPackagePreOpenScreen);

    Tap("mainButton");
    WaitForScreen(ScreenNames::TeamPackageResultScreen);
    Advance(1_s);
    EXPECT_EQ(ReserveIds().size(), reserveBefore.size() + 3);
    EXPECT_EQ(HeldCount(Codes::ClubTeamPackage), 0);
    EXPECT_EQ(TextOf("priceCurrencyDisplay"), "3") << "the number of cards, not a price";
    EXPECT_EQ(TextOf("playerValueText"), "Cards");
    EXPECT_FALSE(ShowsText("Value"));
    EXPECT_TRUE(ShowsText("Player pack")) << "titled as the cards of any pack";
    // Its cards come in at once, without a pack's greeting.
    EXPECT_FALSE(IsShown("singleOpenAnimation") || IsShown("multiOpenAnimation"));
    Screenshot(ScreenNames::TeamPackageResultScreen);
    ExpectSelectedCardInItsPlace();
}

TEST_F(ItemOpeningJourney, ALockerRoomLookIsKeptAndOneOwnedAlreadyPaysOutInBp) {
    using Codes = Sandbox::Items::Codes;
    EnterItemsWithTwoThemes();
    const auto balance = [] { return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money); };
    ASSERT_EQ(HeldCount(Codes::LockerRoomTheme), 2);

    Select(Codes::LockerRoomTheme);
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    EXPECT_EQ(TextOf("mainButton"), "Open") << "a locker-room item opens one at a time";
    Tap("mainButton");
    WaitForScreen(ScreenNames::LockerRoomItemResultScreen);
    Advance(1_s);
    EXPECT_TRUE(IsShown("image"));
    EXPECT_FALSE(IsShown("currencyItemResultCard"));
    EXPECT_EQ(TextOf("name"), "Locker-Room Theme");
    EXPECT_TRUE(IsShown("singleAnimation") && !IsShown("multiAnimation"));
    Screenshot("LockerRoomItemResultScreen-kept");

    Tap("confirmButton");
    WaitForScreen(ScreenNames::DefaultPreOpenScreen);
    const auto before = balance();
    Tap("mainButton");
    WaitForScreen(ScreenNames::LockerRoomItemResultScreen);
    Advance(1_s);
    EXPECT_FALSE(IsShown("image"));
    EXPECT_TRUE(IsShown("currencyItemResultCard"));
    EXPECT_EQ(TextOf("bpBigText"), "50,000");
    EXPECT_EQ(balance(), before + BigInteger(50'000));
    EXPECT_EQ(HeldCount(Codes::LockerRoomTheme), 0);
    Screenshot("LockerRoomItemResultScreen-bp");
}

TEST_F(ItemOpeningJourney, ABatchOfLockerRoomItemsListsTheLookKeptBesideTheBpOfTheCopyOwnedAlready) {
    using Codes = Sandbox::Items::Codes;
    EnterItemsWithTwoThemes();
    const auto themes = HeldItem(Codes::LockerRoomTheme);
    ASSERT_TRUE(themes);
    ASSERT_EQ(themes->Count(), 2);
    // The server answers one record for both: the look as it was and is, and the BP of the second copy.
    Stores().Dispatch(MultiOpenRequestedAction{{themes}, {{themes->Id(), 2}}});
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::LockerRoomItemResultScreen, 20_s);
    Advance(1_s);
    EXPECT_EQ(TextOf("scrollQuantityText"), "Received: 2");
    EXPECT_EQ(TextOf("bpTopText"), "50,000");
    EXPECT_TRUE(ShowsText("Items received"));
    EXPECT_TRUE(IsShown("multiAnimation") && !IsShown("singleAnimation"));
    EXPECT_EQ(HeldCount(Codes::LockerRoomTheme), 0);
    Screenshot("LockerRoomItemResultScreen-batch");
    // As in the other openings' results, the selected card's description lies between the cards and their list, and
    // the paid-out BP reads at the size of an item's name.
    const Bounds cards = Find("carousel").Rect().WorldBounds();
    const Bounds info = Find("infoRect").Rect().WorldBounds();
    EXPECT_LE(info.Max.Y, cards.Min.Y) << "the description is above the cards' foot";
    EXPECT_GE(info.Min.Y, Find("scroll").Rect().WorldBounds().Max.Y) << "the description is under the list";
    std::set<double> sizes;
    for (const auto& [index, row] : Find("scroll").GetComponent<Game::UI::AdaptiveScroll>()->GetCreatedItems())
        for (const char* text : {"name", "amount"})
            if (const Node label = row->GetNode().Find(text); label.IsActive())
                sizes.insert(label.Get("size").ToNumber());
    EXPECT_EQ(sizes.size(), 1U) << "the rows' texts differ in size";
    // The BP's row, tapped, tells the amount as the balance writes it.
    Tap(Find("scroll").GetComponent<Game::UI::AdaptiveScroll>()->GetCreatedItems().at(1)->GetNode());
    EXPECT_EQ(TextOf("name"), "Already owned");
    EXPECT_EQ(TextOf("desc"), "You receive 50,000 BP for the items you already own.");
    Screenshot("LockerRoomItemResultScreen-batch-bp");
}

} // namespace
} // namespace VEXO::Tests
