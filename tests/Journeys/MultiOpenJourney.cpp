#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/Players/PlayersState.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Codes = Sandbox::Items::Codes;

class MultiOpenJourney : public Journey {
protected:
    static Ref<ItemExpanded> Held(std::int64_t code) {
        const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
        const auto item = std::ranges::find(items, code, &ItemExpanded::ItemCode);
        return item == items.end() ? nullptr : *item;
    }
    static std::int64_t CountOf(std::int64_t code) {
        const auto item = Held(code);
        return item ? item->Count() : 0;
    }
    static std::size_t ReserveCount() {
        return std::ranges::count_if(Stores().GetState<PlayersState>().Cards(),
                                     [](const auto& card) { return card->IsReserve(); });
    }
    static void OpenAll(std::int64_t code) {
        const auto item = Held(code);
        ASSERT_TRUE(item) << code;
        Stores().Dispatch(MultiOpenRequestedAction{{item}, {{item->Id(), static_cast<int>(item->Count())}}});
    }
    static const MultiOpenState& Batch() { return Stores().GetState<MultiOpenState>(); }
};

TEST_F(MultiOpenJourney, SevenPacksIntoFiveFreePlacesOpenFiveAfterTwoQuestions) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        std::erase_if(account.Edit<Sandbox::Items::Inventory>().Items,
                      [](const auto& item) { return item->Itemcode == Codes::BronzePlayerPack; });
        Sandbox::Items::Give(host, account, Codes::BronzePlayerPack, 7);
        const auto most = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
        const auto spid = Sandbox::Cards::All(account).front()->Spid;
        for (auto reserve = std::ranges::count(Sandbox::Cards::All(account), std::string(Sandbox::Cards::Reserve),
                                               &Server::Player::State);
             reserve < most - 5; ++reserve)
            Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve});
    });
    EnterHub();
    ASSERT_EQ(CountOf(Codes::BronzePlayerPack), 7);
    const auto reserveBefore = ReserveCount();

    OpenAll(Codes::BronzePlayerPack);
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("room for 5 more cards"));
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([this] { return ShowsText("5 items will be opened"); }));
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");

    WaitForScreen(ScreenNames::MultiOpenAnimationScreen);
    EXPECT_EQ(Batch().Progress.Get(), 1.f) << "the ring is full before the animation";
    WaitForScreen(ScreenNames::PlayerPackResultScreen);
    Advance(2_s);
    EXPECT_EQ(ReserveCount(), reserveBefore + 5);
    EXPECT_EQ(CountOf(Codes::BronzePlayerPack), 2);
}

TEST_F(MultiOpenJourney, ClosingTheAnimationEndsTheBatchWithoutAResult) {
    EnterHub();
    const auto held = CountOf(Codes::BronzeBpCard);
    ASSERT_GE(held, 2);
    OpenAll(Codes::BronzeBpCard);
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::MultiOpenAnimationScreen);
    EXPECT_EQ(Batch().Progress.Get(), 1.f) << "the animation waits until every request is answered";
    Tap("closeButton");
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_FALSE(Batch().PlayFX) << "a later batch would play before its answers";
    EXPECT_EQ(Batch().Progress.Get(), 0.f);
    EXPECT_FALSE(Batch().ItemsToOpen);
    EXPECT_EQ(CountOf(Codes::BronzeBpCard), 0) << "what the server opened stays opened";
}

} // namespace
} // namespace VEXO::Tests
