#include "Game/Store/Items/ItemsPreOpenFlow.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Items/ItemOpeningFlow.h"
#include "Game/Store/Items/ItemsFlow.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/ClubTest.h"

#include <functional>

namespace VEXO::Game {
namespace {

class ItemsPreOpenFlowTest : public Tests::ClubTest {
protected:
    ItemsPreOpenFlowTest() {
        registry.RegisterStores<ItemsState, ItemsPreOpenState>();
        registry.RegisterFlows<ItemsFlow, ItemOpeningFlow, ItemsPreOpenFlow>();
        SignIn();
    }

    Ref<ItemExpanded> Held(std::int64_t code) const {
        for (const auto& item : StateOf<ItemsState>().ExpandedItems.Get())
            if (item->ItemCode() == code)
                return item;
        return nullptr;
    }
};

// A pack whose pool of players has run dry says so; any other refusal says only that the item cannot be used.
TEST_F(ItemsPreOpenFlowTest, ARefusedPackSaysWhetherItsPoolRanDry) {
    const auto pack = Held(Sandbox::Items::Codes::DraftPlayerPack);
    ASSERT_TRUE(pack);
    using Select = std::function<void(const Ref<ItemExpanded>&)>;
    const Select draft = [&](const auto& item) { Do(DraftPlayerPackSelectedAction{item}); };
    const Select minimumOvr = [&](const auto& item) { Do(MinOvrPlayerPackSelectedAction{item}); };
    const Select ovr = [&](const auto& item) { Do(PlayerPackOvrSelectedAction{item}); };
    const struct Case {
        const char* Name;
        Select Choose;
        const char* Route;
        const char* Reason;
        const char* Told;
    } cases[] = {
        {"a draft pack's pool", draft, "GET /item/{id}/packplayers", "NOT_ENOUGH_DRAFT_SPID_POOL",
         "$ITEM_ERROR_NO_PLAYERS"},
        {"a draft pack, otherwise", draft, "GET /item/{id}/packplayers", "ITEM_NOT_FOUND", "$M_ITEM_NONUSE_ITEM_DES"},
        {"a minimum-rating pack's pool", minimumOvr, "GET /item/{id}/packplayers", "NOT_ENOUGH_DRAFT_SPID_POOL",
         "$ITEM_ERROR_NO_PLAYERS"},
        {"a rated pack's pool", ovr, "GET /item/{id}/ovrpackplayers", "NOT_ENOUGH_OVR_SPID_POOL",
         "$ITEM_ERROR_NO_PLAYERS"},
        {"a rated pack, with the draft pool's reason", ovr, "GET /item/{id}/ovrpackplayers",
         "NOT_ENOUGH_DRAFT_SPID_POOL", "$M_ITEM_NONUSE_ITEM_DES"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        server.Refuse(test.Route, Sandbox::Refusal(Sandbox::Refusal::BadRequestCode, test.Reason), 1);
        test.Choose(pack);
        const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->PopupTitle, "$INVENTORY_USE_ERROR");
        EXPECT_EQ(popup->PopupDescription, test.Told);
        Answer<GenericInfoPopupConfig>();
    }
}

} // namespace
} // namespace VEXO::Game
