// The popups of the player exchange: the card to hand in, the item for a slot, the offer for a card, and the grade of
// a list row.

#include "Game/Navigation/PlayerExchangePopups.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/Errors.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeWidgets.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// Whether the card is one that an exchange condition names: its bound flag, and each attribute, by the attribute's
/// kind of test (a single value sits in `min`).
bool MeetsExchangeCondition(const PlayerExpanded& card, const Server::RequestPlayerCondition& condition) {
    if (condition.Bound.value_or(false) != BoundPlayerHandler::IsBoundPlayer(card))
        return false;
    for (const auto& attribute : condition.Attributes) {
        std::int64_t value = 0;
        PlayerConditionAttribute kind{};
        try {
            kind = AgentSystemHandler::StringToConditionAttribute(attribute->Attribute);
        } catch (const ArgumentError&) {
            return false;
        }
        if (kind == PlayerConditionAttribute::SpId)
            value = card.SpId();
        else if (kind == PlayerConditionAttribute::Grade)
            value = card.Grade();
        else if (kind == PlayerConditionAttribute::Pid)
            value = PlayersHandler::SpidToPlayerId(card.SpId());
        else
            return false;
        if (AgentSystemHandler::ConfigurationOf(kind).ValueType == AgentPcValueType::Value) {
            if (attribute->Min != value)
                return false;
        } else if ((attribute->Min && value < *attribute->Min) || (attribute->Max && value > *attribute->Max)) {
            return false;
        }
    }
    return true;
}

/// A card to choose.
class PlayerExchangeSelectPlayerRow final : public Core::UI::ComponentEx {
public:
    void SetData(const Ref<PlayerExpanded>& player, std::function<void()> onTap) const {
        GetNode().SetName("ExchangePlayer: " + player->ServerPlayerId());
        _summary->RefreshComponents(player);
        Button(GetNode()).SetOnClick(std::move(onTap));
    }

private:
    Bound<PlayerDataSynchronizer> _summary{this, "summary"};
};
VEXO_COMPONENT(PlayerExchangeSelectPlayerRow)

/// The reserve cards that some offer takes.
class PlayerExchangeSelectHalfPopup final : public Core::UI::HalfPopupOf<PlayerExchangeSelectHalfPopupConfig> {
    void Start() override { Subscribe<PlayersState>(&PlayerExchangeSelectHalfPopup::OnDataUpdate); }

    /// Not while another screen lies over it.
    void ClosePopup() override {
        if (Screens().GetTopScreenName() == PlayerExchangeSelectHalfPopupConfig::PopupName)
            Close();
    }

    void OnDataUpdate() {
        const auto& groups = GetConfig()->PlayerConditions;
        PlayerList cards;
        for (const auto& card : PlayersHandler::GetReservePlayers(*GetState<PlayersState>().ExpandedPlayers.Get())) {
            if (TimeLimitedPlayerHandler::IsPlayerTimeLimited(*card))
                continue;
            const bool accepted = std::ranges::any_of(groups, [&](const auto& group) {
                return std::ranges::all_of(
                    group, [&](const auto& condition) { return MeetsExchangeCondition(*card, *condition); });
            });
            if (accepted)
                cards.push_back(card);
        }
        std::ranges::stable_sort(cards, std::greater{}, &PlayerExpanded::Grade);
        _list->Show<PlayerExchangeSelectPlayerRow>(
            std::move(cards), [](PlayerExchangeSelectPlayerRow& row, const Ref<PlayerExpanded>& card) {
                row.SetData(card, [card] { Close({.SelectedPlayer = card}); });
            });
    }

    Bound<AdaptiveScroll> _list{this, "list"};
};
VEXO_SCREEN(PlayerExchangeSelectHalfPopup)

/// An item to choose, with what is left of it once the other slots have taken theirs.
class PlayerExchangeItemSelectRow final : public Core::UI::ComponentEx {
public:
    void SetData(const ItemExpanded& item, std::int64_t required, std::int64_t available,
                 std::function<void()> onTap) const {
        GetNode().SetName("ExchangeItem: " + item.Id());
        _image->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(item.ItemId()), item.Icon())).Forget();
        _nameText->SetText(item.Name());
        _countText->SetKey("$M_AGENT_MAIN_LIST_LIMIT_SERVER_NUM", {available, required});
        GetNode().Set("lacking", available < required);
        Button(GetNode()).SetOnClick(std::move(onTap));
    }

private:
    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _nameText{this, "nameText"};
    Bound<LocalizedText> _countText{this, "countText"};
};
VEXO_COMPONENT(PlayerExchangeItemSelectRow)

/// The user's items of the kind a slot needs, each with enough left over to fill it, or not.
class PlayerExchangeItemSelectHalfPopup final : public Core::UI::HalfPopupOf<PlayerExchangeItemSelectHalfPopupConfig> {
    void Start() override {
        const auto& config = *GetConfig();
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        for (const auto& item : GetState<ItemsState>().ExpandedItems.Get()) {
            if (AgentSystemHandler::IsMatchingItem(*item, config.ConditionItemData.ItemCode, now))
                _itemsData.push_back(item);
        }
        _list->Show<PlayerExchangeItemSelectRow>(
            static_cast<int>(_itemsData.size()), [this](PlayerExchangeItemSelectRow& row, int index) {
                const auto& item = *_itemsData.at(static_cast<std::size_t>(index));
                row.SetData(item, GetConfig()->ConditionItemData.Count, Available(item),
                            [this, index] { OnItemClick(index); });
            });
    }

    /// The slots of this exchange hold back what they have taken of the same kind, the slot being filled included.
    std::int64_t Available(const ItemExpanded& item) const {
        std::int64_t reserved = 0;
        for (const auto& [index, slot] : GetConfig()->MaterialSlotsData) {
            if (slot->SelectedItem && slot->SelectedItem->ItemCode() == item.ItemCode())
                reserved += slot->SelectedItemCount;
        }
        return item.Count() - reserved;
    }

    void OnItemClick(int index) const {
        if (index < 0 || index >= std::ssize(_itemsData))
            return;
        const auto& item = _itemsData[static_cast<std::size_t>(index)];
        if (Available(*item) < GetConfig()->ConditionItemData.Count)
            return;
        Close({.SelectedItem = item});
    }

    Bound<AdaptiveScroll> _list{this, "list"};
    std::vector<Ref<ItemExpanded>> _itemsData;
};
VEXO_SCREEN(PlayerExchangeItemSelectHalfPopup)

/// The offers that take the picked card; one is chosen, then confirmed.
class TargetExchangePlayerPairSelectPopup final : public Core::UI::PopupOf<TargetExchangePlayerPairSelectPopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        _cancelButton->SetOnClick([] { Close({}); });
        _selectButton->SetOnClick([this] {
            if (_selectedExchangeData)
                Close({.SelectedExchangeData = _selectedExchangeData});
        });
        _selectButton->SetInteractable(false);
        for (const auto& offer : GetConfig()->ExchangeDatas) {
            auto row = RefOf(PlayerExchangePairItemContent{offer, {}, true});
            row->AvailableExchangesByGrade[offer->ConditionPlayerGrade] = offer;
            _rows.push_back(std::move(row));
        }
        _list->Show<PlayerExchangePairItemWithButtonItem>(
            static_cast<int>(_rows.size()), [this](PlayerExchangePairItemWithButtonItem& row, int index) {
                row.SetData(
                    index, _rows.at(static_cast<std::size_t>(index)), [this](int tapped) { Select(tapped); }, {}, true,
                    false);
                row.SetSelected(index == _selectedIndex);
            });
    }

    void OnAndroidBackButton() override { Close({}); }

    void Select(int index) {
        if (index == _selectedIndex || index < 0 || index >= std::ssize(_rows))
            return;
        _selectedIndex = index;
        _selectedExchangeData = _rows[static_cast<std::size_t>(index)]->ExchangeData;
        _selectButton->SetInteractable(true);
        _list->Refresh();
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _selectButton{this, "selectButton"};
    Bound<AdaptiveScroll> _list{this, "list"};
    std::vector<Ref<PlayerExchangePairItemContent>> _rows;
    int _selectedIndex = -1;
    Ref<PlayerExchangeData> _selectedExchangeData;
};
VEXO_SCREEN(TargetExchangePlayerPairSelectPopup)

/// Every grade up to the highest, those that the row's offers take open to a tap.
class TargetSelectCraftPopup final : public Core::UI::PopupOf<TargetSelectCraftPopupConfig> {
    void Start() override {
        const auto& config = *GetConfig();
        _closeButton->SetOnClick([current = config.CurrentGrade] { Close({.SelectedGrade = current}); });
        const std::int64_t maxGrade = GetState<StaticDataState>().MaxGrade();
        const auto available = config.AvailableGrades.value_or(std::vector<std::int64_t>{});
        for (std::int64_t grade = 1; grade <= maxGrade; ++grade) {
            const auto& layout = grade == config.CurrentGrade ? *_currentGradeTemplate : *_gradeTemplate;
            const auto widget = layout.Instantiate<Grade2>(*_gradesParent);
            widget->GetNode().SetName("grade" + std::to_string(grade));
            const bool open = std::ranges::find(available, grade) != available.end();
            widget->SetData(grade, open);
            if (open)
                Button(widget->GetNode()).SetOnClick([grade] { Close({.SelectedGrade = grade}); });
        }
    }

    void OnAndroidBackButton() override { Close({.SelectedGrade = GetConfig()->CurrentGrade}); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Template> _gradeTemplate{this, "gradeTemplate"};
    Bound<Template> _currentGradeTemplate{this, "currentGradeTemplate"};
    Bound<Node> _gradesParent{this, "gradesParent"};
};
VEXO_SCREEN(TargetSelectCraftPopup)

} // namespace
} // namespace VEXO::Game::UI
