#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Handlers/Items/ItemPackCounts.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Items/DefaultPreOpenScreen.h"
#include "Game/UI/Items/DraftPack/DraftPackPlayersList.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/OwnTeamOvr.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Server/TransferPriceRecords.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// A nominated player of the pre-open screen.
class DraftPackPoolRow final : public Core::UI::ComponentEx {
public:
    void SetData(const Ref<PlayerExpanded>& player) {
        _playerDataSynchronizer->RefreshComponents(player);
        GetNode().SetName("Player: " + player->Name + " ( " + std::to_string(player->SpId()) + " )");
    }

private:
    Bound<PlayerDataSynchronizer> _playerDataSynchronizer{this, "playerDataSynchronizer"};
};
VEXO_COMPONENT(DraftPackPoolRow)

/// A draft pack before it opens: the players nominated for it, the button that changes them, and the open buttons
/// only while the nomination is complete.
class DraftPlayersPackPreOpenScreen final : public DefaultPreOpenScreen {
    void Start() override {
        _modifySelectedPlayersButton->SetInteractable(true);
        _modifySelectedPlayersButton->SetOnClick([] { Dispatch(UpdateDraftPlayerPackAction{}); });
        DefaultPreOpenScreen::Start();
        Subscribe<ItemsPreOpenState, DesignatedPlayerPackState>(&DraftPlayersPackPreOpenScreen::RefreshPool);
    }

    void OnSelectedItemUpdate() override {
        DefaultPreOpenScreen::OnSelectedItemUpdate();
        RefreshPool();
    }

    void RefreshPool() {
        const Ref<ItemExpanded> item = GetState<ItemsState>().SelectedInventoryItem;
        if (!item)
            return;
        const auto& preOpen = GetState<ItemsPreOpenState>();
        const auto& pack = GetState<DesignatedPlayerPackState>();
        const int nominated = static_cast<int>(pack.NominatedPlayers.size());
        const int available = static_cast<int>(ItemPackCounts::GetAvailablePlayersCount(preOpen.PackPlayers, *item));
        const int required = ItemPackCounts::GetRequiredDraftPackPlayersNumber(preOpen.PackPlayers, *item);
        ItemLocalization::SetNominatedPlayersCount(**_selectedPlayersText, nominated, available, required);

        std::string addition = ItemLocalization::GetDraftPackDescriptionAdditionalText(
            *item, ItemPackCounts::IsDrawMinOvrPlayerPricePack(preOpen.PackPlayers, *item), nominated, required);
        // The addition begins with the break that would part it from the item's description; in a text of its own
        // under the nomination that break would only leave an empty line at its head.
        if (constexpr std::string_view Break = "<br>"; addition.starts_with(Break))
            addition.erase(0, Break.size());
        _draftDescription->SetMarkup(addition);
        _draftDescription->SetActive(!addition.empty());
        ShowUnusableBarOrOpenButtons(ItemLocalization::GetUnusableDraftPackItemText(*item, nominated, required));

        using Sorter = PlayerSortingHandler;
        const Sorter::DisplayedOvr ovr = OwnTeamOvr();
        // The sort keeps the order of equal cards, so they end in the order of their ids, highest first. The list is
        // the committed nomination, the one that the pack opens with: leaving the edit screen commits its list, so
        // whenever this screen is shown the two are the same, and a list shown apart from the one sent could not be.
        auto cards = CardsOfNominated(pack.NominatedPlayers, preOpen, pack);
        std::ranges::stable_sort(cards, std::greater{}, &PlayerExpanded::ServerPlayerId);
        auto sorted = Sorter::GetDoubleSortedPlayers({Sorter::SortingType::Price, false},
                                                     {Sorter::SortingType::Ovr, false}, std::move(cards), ovr, {});
        _scroll->Show<DraftPackPoolRow>(
            std::move(sorted), [](DraftPackPoolRow& row, const Ref<PlayerExpanded>& card) { row.SetData(card); });
    }

    void DispatchSingleOpenAction() override { Open(1); }
    void DispatchMultiOpenAction() override { Open(MultiOpenCount); }

    void Open(int count) {
        _modifySelectedPlayersButton->SetInteractable(false);
        const auto& info = GetState<TransferMarketState>().DailyBasePriceInfo;
        Dispatch(ItemOpenRequestedAction{.ItemExpanded = ItemData,
                                         .Count = count,
                                         .SpIds = GetState<DesignatedPlayerPackState>().NominatedPlayers,
                                         .CurrentBasePriceInfo = info ? std::optional(info->Curr) : std::nullopt});
    }

    Bound<Button> _modifySelectedPlayersButton{this, "modifySelectedPlayersButton"};
    Bound<LocalizedText> _selectedPlayersText{this, "selectedPlayersText"};
    Bound<LocalizedText> _draftDescription{this, "draftDescription"};
    Bound<AdaptiveScroll> _scroll{this, "poolScroll"};
};
VEXO_SCREEN(DraftPlayersPackPreOpenScreen)

} // namespace VEXO::Game::UI
