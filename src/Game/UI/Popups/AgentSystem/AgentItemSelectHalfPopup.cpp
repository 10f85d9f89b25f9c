/*
 * Lists the held items that match one condition of a request and closes with the one tapped. Start
 * and later updates share OnDataUpdate, which rebuilds _itemsData, switches between the list and
 * the message, and then fills the rows. A row passes its position in _itemsData back to
 * OnItemClick, which checks the count again before it closes the popup.
 */
#include "Core/UI/Popup.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/AgentMaterialPopups.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

/// One held item that may fill the condition: its picture, name and the pieces not yet chosen elsewhere, in the
/// warning colour when they do not cover the count asked for.
class AgentItemSelectScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, const Server::StaticITEM& item, std::int64_t requiredCount,
                 std::function<void(int)> onClicked, std::int64_t actualCount) {
        Index = index;
        _onClicked = std::move(onClicked);
        _itemIcon->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(item.ItemId), item.Icon)).Forget();
        _itemName->SetText(item.Name);
        _itemCounter->SetKey("$M_AGENT_MAIN_LIST_LIMIT_SERVER_NUM", {actualCount});
        // Exactly enough is enough: with 5 asked for, 5 pieces get the normal colour and 4 the
        // warning one.
        _itemCounter->SetColor(actualCount < requiredCount ? *_notEnoughItemsColor : *_enoughItemsColor);
        GetNode().SetName(fmt::format("AgentItem{}", index));
    }

    void OnCreate() override {
        // Wired once when the row is created. It reads Index and _onClicked at the time of the
        // tap, so SetData can refill the row without touching the button.
        _button->SetOnClick([this] {
            if (_onClicked)
                _onClicked(Index);
        });
    }
    // Lets go of the callback and what it captured; until the next SetData, a tap on the row does
    // nothing.
    void OnRelease() override { _onClicked = {}; }

private:
    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _itemIcon{this, "itemIcon"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _itemCounter{this, "itemCounter"};
    Bound<Color> _enoughItemsColor{this, "enoughItemsColor"};
    Bound<Color> _notEnoughItemsColor{this, "notEnoughItemsColor"};
    std::function<void(int)> _onClicked;
};
VEXO_COMPONENT(AgentItemSelectScrollItem)

namespace {

/// The held items of one condition's code, in the inventory's order; a tap on one that holds enough pieces chooses it.
class AgentItemSelectHalfPopup final : public Core::UI::HalfPopupOf<AgentItemSelectHalfPopupConfig> {
    struct Entry {
        Ref<ItemExpanded> Item;
        std::int64_t RequiredCount = 0;
    };

    void Start() override { OnDataUpdate(); }

    void OnDataUpdate() {
        const auto config = GetConfig();
        // Cleared first, so that a repeated update does not list the same items twice.
        _itemsData.clear();
        // The conditional yields a new optional, which this const reference keeps alive to the end
        // of the method. A missing request gives no conditions and so an empty list.
        const auto& conditions = config->AgentSubRequest ? config->AgentSubRequest->ItemCondition : std::nullopt;
        // With two conditions, only indexes 0 and 1 pass; any other index also ends with the
        // message for no fitting items.
        if (conditions && config->ConditionIndex >= 0 && config->ConditionIndex < std::ssize(*conditions)) {
            const auto& condition = *conditions->at(static_cast<std::size_t>(config->ConditionIndex));
            // Read once, so that all items are matched against the same moment.
            const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
            for (const auto& item : GetState<ItemsState>().ExpandedItems.Get()) {
                if (AgentSystemHandler::IsMatchingItem(*item, condition.Itemcode, now))
                    _itemsData.push_back({item, condition.Count});
            }
        }
        const bool isEmpty = _itemsData.empty();
        _hasFittingItems->SetActive(!isEmpty);
        _noFittingItemsMessage->SetActive(isEmpty);
        if (isEmpty)
            return;
        _scroll->Show<AgentItemSelectScrollItem>(
            static_cast<int>(_itemsData.size()), [this, config](AgentItemSelectScrollItem& row, int index) {
                const auto& entry = _itemsData.at(static_cast<std::size_t>(index));
                // Adds up what the slots of all requests have taken of this item, leaving none
                // out. With 10 held and 3 and 4 chosen, the row shows 3; if 5 are asked for, it
                // has the warning colour but can still be tapped, since 10 covers 5.
                std::int64_t committed = 0;
                for (const auto& [requestId, slots] : config->MaterialSlotsData) {
                    for (const auto& [conditionIndex, chosen] : *slots) {
                        if (chosen.ItemId == entry.Item->Id())
                            committed += chosen.Count;
                    }
                }
                row.SetData(
                    index, *entry.Item->StaticItem, entry.RequiredCount, [this](int clicked) { OnItemClick(clicked); },
                    entry.Item->Count() - committed);
            });
    }

    void OnItemClick(int index) {
        // The entries may have been rebuilt since the row was filled, so a position that no longer
        // exists is ignored.
        if (index < 0 || index >= std::ssize(_itemsData))
            return;
        const auto& entry = _itemsData.at(static_cast<std::size_t>(index));
        // The full count decides, whatever other requests have chosen of it.
        if (entry.Item->Count() < entry.RequiredCount)
            return;
        Close({.SelectedItem = entry.Item, .RequiredCount = entry.RequiredCount, .SelectedSlotIndex = index});
    }

    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Node> _noFittingItemsMessage{this, "noFittingItemsMessage"};
    Bound<Node> _hasFittingItems{this, "hasFittingItems"};
    std::vector<Entry> _itemsData;
};

} // namespace

VEXO_SCREEN(AgentItemSelectHalfPopup)

} // namespace VEXO::Game::UI
