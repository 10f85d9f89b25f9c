/*
 * Lets the user pick how many items to hand in, in whole sets, and closes with that number. Start
 * first resolves the condition, the held item and the limits, then builds one list button per
 * possible set count. From there minus, plus and the list all go through ChooseQuantity, which
 * keeps the shown number, the button states, the highlight and the "needed" and "remaining" texts
 * in step. Quantities are counted in items, not in sets, except where a name says sets.
 */
#include "Core/UI/Popup.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/AgentMaterialPopups.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Shop/ShopItems.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

/// At most this many sets go in one submission.
constexpr std::int64_t MaxSets = 100;

// Counts whole sets only: 57 items at 10 per set make 5, and 5,000 items would make 500 but stop
// at 100. The early return also keeps a missing condition, whose count is 0, from dividing by
// zero.
std::int64_t AvailableSets(std::int64_t materialsRequiredPerSet, std::int64_t currentMaterialCount) {
    if (materialsRequiredPerSet <= 0)
        return 0;
    return std::min(currentMaterialCount / materialsRequiredPerSet, MaxSets);
}

/// How many sets of one item condition a repeatable request takes: from one set to what the held items allow, one
/// set per tap of minus or plus, or a pick from the list of quantities.
class AgentRepeatableMaterialSelectHalfPopup final
    : public Core::UI::HalfPopupOf<AgentRepeatableMaterialSelectHalfPopupConfig> {
public:
    // The limit in items rather than sets: 57 held at 10 per set give 50, not 57. Being a multiple
    // of the set size, it can be reached exactly by stepping one set at a time.
    static std::int64_t CalculateMaxQuantity(std::int64_t materialsRequiredPerSet, std::int64_t currentMaterialCount) {
        return materialsRequiredPerSet * AvailableSets(materialsRequiredPerSet, currentMaterialCount);
    }

private:
    struct QuantityInfo {
        // The quantity selected on opening. Minus may still go below it, down to one set.
        std::int64_t MinQuantity = 0;
        std::int64_t MaxQuantity = 0;
        std::int64_t CurrentQuantity = 0;
    };

    void Start() override {
        _quantityButton->SetOnClick([this] { _quantitySelectOverlay->SetActive(true); });
        _quantitySelectOverlayButton->SetOnClick([this] { _quantitySelectOverlay->SetActive(false); });
        _quantityDecreaseButton->SetOnClick([this] {
            // Strictly less, so that the step never lands on zero: at 10 per set, 20 goes down to
            // 10 and 10 stays.
            if (_materialsRequiredPerSet < _quantityInfo.CurrentQuantity)
                ChooseQuantity(_quantityInfo.CurrentQuantity - _materialsRequiredPerSet);
        });
        _quantityIncreaseButton->SetOnClick([this] {
            if (_quantityInfo.CurrentQuantity < _quantityInfo.MaxQuantity)
                ChooseQuantity(_quantityInfo.CurrentQuantity + _materialsRequiredPerSet);
        });
        _confirmButton->SetOnClick([this] { OnConfirmButtonClicked(); });
        // The order matters: the second call reads the held count, the set size and the opening
        // quantity that the first one works out.
        SetupItemDetails();
        SetupQuantityDatas();
    }

    // The back key leaves it open; the close button and the dimmed area dismiss it.
    void OnAndroidBackButton() override {}

    void SetupItemDetails() {
        const auto config = GetConfig();
        // The conditional yields a temporary optional, which this reference keeps alive to the end
        // of the method.
        const auto& conditions = config->AgentSubRequest ? config->AgentSubRequest->ItemCondition : std::nullopt;
        if (conditions && config->ConditionIndex >= 0 && config->ConditionIndex < std::ssize(*conditions))
            _condition = conditions->at(static_cast<std::size_t>(config->ConditionIndex));
        if (_condition) {
            const auto held = std::ranges::find(config->MaterialItems, _condition->Itemcode, &ItemExpanded::ItemCode);
            if (held != config->MaterialItems.end())
                _materialItem = *held;
        }
        _currentMaterialCount = _materialItem ? _materialItem->Count() : 0;
        _materialsRequiredPerSet = _condition ? _condition->Count : 0;

        _quantityInfo.MaxQuantity = CalculateMaxQuantity(_materialsRequiredPerSet, _currentMaterialCount);
        const auto& stored = config->MaterialSlotsData;
        // The stored total wins when there is one, otherwise a single set is the start. With 80
        // stored, 10 per set and 57 held, the limit is 50 and the start is lowered to 50. When not
        // even one set is held the start stays as it is, so the "needed" text still shows an
        // amount.
        _quantityInfo.MinQuantity = stored && stored->MaterialsRequiredPerRepeat >= 1
                                        ? stored->MaterialsRequiredPerRepeat
                                        : _materialsRequiredPerSet;
        // A total stored when more was held cannot be offered again.
        if (_quantityInfo.MaxQuantity >= _materialsRequiredPerSet && _quantityInfo.MaxQuantity > 0)
            _quantityInfo.MinQuantity = std::min(_quantityInfo.MinQuantity, _quantityInfo.MaxQuantity);

        std::string code;
        std::string icon;
        std::string name;
        if (_materialItem) {
            code = std::to_string(_materialItem->ItemCode());
            icon = _materialItem->Icon();
            name = _materialItem->Name();
        } else if (_condition) {
            // An item that the user does not hold has no entry to take its icon and name from, so
            // the static table supplies them.
            if (const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(_condition->Itemcode))) {
                code = std::to_string(row->ItemId);
                icon = row->Icon;
                name = row->Name;
            }
        }
        if (!icon.empty())
            _itemImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(code, icon)).Forget();

        const auto summary = GetState<AgentSystemState>().SelectedSummary();
        _subTitle->SetKey("$M_AGENT_GROWTH_UX_REPEAT_002",
                          {summary ? summary->Title() : std::string(),
                           _condition ? std::to_string(_condition->Count) : std::string()});
        _materialItemName->SetText(name);
        _materialItemQuantity->SetKey("$M_AGENT_GROWTH_UX_REPEAT_004", {_currentMaterialCount});
        UpdateMaterialQuantities(_quantityInfo.MinQuantity);
        _insufficientQuantityText->SetActive(_currentMaterialCount < (_condition ? _condition->Count : 0));
    }

    void SetupQuantityDatas() {
        _quantityInfo.MaxQuantity = CalculateMaxQuantity(_materialsRequiredPerSet, _currentMaterialCount);
        // The list is emptied before its buttons go back to the pool, so that a further run starts
        // without stale entries.
        for (const auto& [quantity, button] : std::exchange(_quantityObjects, {}))
            _quantityPool.Release(button);
        const std::int64_t sets = AvailableSets(_materialsRequiredPerSet, _currentMaterialCount);
        for (std::int64_t set = 1; set <= sets; ++set) {
            const std::int64_t quantity = _materialsRequiredPerSet * set;
            const auto button = _quantityPool.Get();
            button->GetNode().SetName("quantity" + std::to_string(quantity));
            button->GetNode().SetSiblingIndex(static_cast<int>(set));
            button->SetText(std::to_string(quantity));
            // The quantity is captured by value: each button keeps its own number after the loop
            // has moved on.
            button->SetOnClick([this, quantity] {
                ChooseQuantity(quantity);
                _quantitySelectOverlay->SetActive(false);
            });
            _quantityObjects.emplace_back(quantity, button);
        }
        // Comes after the loop, because the highlight is set on the buttons that the loop has just
        // added.
        UpdateQuantity(_quantityInfo.MinQuantity);
        _quantityText->SetText(std::to_string(_quantityInfo.CurrentQuantity));
        // Without one full set there is nothing to choose or confirm. The dash has to be written
        // after the number above, which it replaces.
        if (sets < 1) {
            _quantityText->SetText("-");
            _quantityButton->SetInteractable(false);
            _confirmButton->SetInteractable(false);
        }
    }

    void ChooseQuantity(std::int64_t quantity) {
        UpdateQuantity(quantity);
        _quantityText->SetText(std::to_string(quantity));
        UpdateMaterialQuantities(quantity);
    }

    // Sets the selection and what depends on it inside the controls, but no texts; ChooseQuantity
    // adds those. Both ends of the range are tested here and again in the tap handlers. A quantity
    // that is not a multiple of the set size highlights no button.
    void UpdateQuantity(std::int64_t quantity) {
        _quantityInfo.CurrentQuantity = quantity;
        _quantityDecreaseButton->SetInteractable(_materialsRequiredPerSet < quantity);
        _quantityIncreaseButton->SetInteractable(quantity < _quantityInfo.MaxQuantity);
        for (const auto& [own, button] : _quantityObjects)
            button->SetHighlights(own == quantity);
    }

    void UpdateMaterialQuantities(std::int64_t quantity) const {
        _needMaterialItemQuantity->SetKey("$M_AGENT_GROWTH_UX_REPEAT_006", {quantity});
        // The quantity can exceed what is held when no full set is available: 7 held against 10
        // needed shows 0, not -3.
        _remainMaterialItemQuantity->SetKey("$M_AGENT_GROWTH_UX_REPEAT_008",
                                            {std::max<std::int64_t>(0, _currentMaterialCount - quantity)});
    }

    void OnConfirmButtonClicked() {
        // RequiredCount covers all the chosen sets, the last field just one: five sets of 10
        // answer with 50 and 10.
        Close({.SelectedItem = _materialItem,
               .RequiredCount = _quantityInfo.CurrentQuantity,
               .SelectedSlotIndex = GetConfig()->ConditionIndex,
               .MaterialsRequiredPerRepeat = _materialsRequiredPerSet});
    }

    Bound<LocalizedText> _subTitle{this, "subTitle"};
    Bound<CdnImage> _itemImage{this, "itemImage"};
    Bound<LocalizedText> _materialItemName{this, "materialItemName"};
    Bound<LocalizedText> _materialItemQuantity{this, "materialItemQuantity"};
    Bound<LocalizedText> _needMaterialItemQuantity{this, "needMaterialItemQuantity"};
    Bound<LocalizedText> _remainMaterialItemQuantity{this, "remainMaterialItemQuantity"};
    Bound<Node> _insufficientQuantityText{this, "insufficientQuantityText"};
    Bound<LocalizedText> _quantityText{this, "quantityText"};
    Bound<Button> _quantityButton{this, "quantityButton"};
    Bound<Button> _quantityDecreaseButton{this, "quantityDecreaseButton"};
    Bound<Button> _quantityIncreaseButton{this, "quantityIncreaseButton"};
    Bound<Node> _quantitySelectOverlay{this, "quantitySelectOverlay"};
    Bound<Button> _quantitySelectOverlayButton{this, "quantitySelectOverlayButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    ComponentPool<QuantityButton> _quantityPool{this, "quantityButtonTemplate", "listItemsParent"};

    QuantityInfo _quantityInfo;
    std::int64_t _currentMaterialCount = 0;
    std::int64_t _materialsRequiredPerSet = 0;
    // Null when the config has no sub-request or its index lies outside the conditions; the set
    // size is then 0 and nothing can be confirmed.
    Ref<Server::RequestItemCondition> _condition;
    // Null when the config's items hold none with the condition's code; the held count is then 0.
    Ref<ItemExpanded> _materialItem;
    /// By quantity, in the list's order.
    std::vector<std::pair<std::int64_t, Handle<QuantityButton>>> _quantityObjects;
};

} // namespace

VEXO_SCREEN(AgentRepeatableMaterialSelectHalfPopup)

} // namespace VEXO::Game::UI
