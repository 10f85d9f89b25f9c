/*
 * Builds the rows of the exchange list and draws the widgets that show offers, rewards, item slots
 * and player cards. PlayerExchangeListRows turns the lookup table into sorted row contents, and
 * each pair widget draws one of them through two sides and their item widgets. A row content is
 * shared: picking a grade changes its current offer in place, and the callback then tells the
 * owner which index to redraw. Widgets are reused, so each draw sets or hides what an earlier one
 * may have left.
 */
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeWidgets.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Unicode.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/PlayerExchangePopups.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Hint/HintData.h"
#include "Game/UI/Hint/HintManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <tuple>

namespace VEXO::Game::UI {

// The id comes from the first entry of the grade map, not from the current offer, so choosing
// another grade keeps the row's key. Player 100 bound, result 200 unbound, available, id 7 gives
// "100True200FalseTrue7".
std::string PlayerExchangePairItemContent::GetItemKey() const {
    const auto& first = AvailableExchangesByGrade.empty() ? ExchangeData : AvailableExchangesByGrade.begin()->second;
    return fmt::format("{}{}{}{}{}{}", ExchangeData->ConditionPlayerSpId,
                       ExchangeData->IsConditionPlayerBound ? "True" : "False", ExchangeData->ResultPlayerSpId,
                       ExchangeData->IsResultPlayerBound ? "True" : "False", IsExchangeAvailable ? "True" : "False",
                       first->AgentSummary->Id);
}

// The grade must be one of the row's own; otherwise this throws and the current offer stays as it
// was. ChooseGrade checks for that before calling.
void PlayerExchangePairItemContent::SetSelectedExchange(std::int64_t grade) {
    const auto* offer = AvailableExchangesByGrade.TryGet(grade);
    if (!offer)
        throw KeyNotFoundError(
            fmt::format("PlayerExchangePairItemContent does not have exchange data for grade {}", grade));
    ExchangeData = *offer;
}

std::vector<Ref<PlayerExchangePairItemContent>>
PlayerExchangeListRows(const PlayerExchangeLookupTable& table, const PlayerList& reservePlayers,
                       const std::vector<std::string>& searchPlayerNames) {
    using PairKey = std::tuple<std::int64_t, bool, std::int64_t, bool>;
    // Offers that can be made now get a row each, while the rest are gathered into one row per
    // pair of players with a choice of grades.
    std::vector<Ref<PlayerExchangePairItemContent>> rows;
    OrderedMap<std::string, std::vector<Ref<PlayerExchangeData>>> groups;
    std::vector<PairKey> groupKeys;
    for (const auto& [key, offers] : table) {
        for (const auto& offer : offers) {
            if (AgentSystemHandler::IsExchangeAvailable(*offer, reservePlayers)) {
                auto row = RefOf(PlayerExchangePairItemContent{offer, {}, true});
                // The map holds just this offer's grade, so an available row has nothing to choose
                // between.
                row->AvailableExchangesByGrade[offer->ConditionPlayerGrade] = offer;
                rows.push_back(std::move(row));
                continue;
            }
            // The grade is left out of the key on purpose: offers for grades 1, 2 and 3 of the
            // same pair share one group and become one row. The slashes keep neighbouring ids
            // apart, so 1 and 23 do not read like 12 and 3.
            const std::string pair =
                fmt::format("{}/{}/{}/{}", offer->ConditionPlayerSpId, offer->IsConditionPlayerBound,
                            offer->ResultPlayerSpId, offer->IsResultPlayerBound);
            groups[pair].push_back(offer);
        }
    }
    for (const auto& [pair, offers] : groups) {
        // The group's first offer is the one shown until a grade is chosen. A group is created by
        // adding an offer to it, so front() is valid.
        auto row = RefOf(PlayerExchangePairItemContent{offers.front(), {}, false});
        // When two offers share a grade, try_emplace keeps the earlier one.
        for (const auto& offer : offers)
            row->AvailableExchangesByGrade.try_emplace(offer->ConditionPlayerGrade, offer);
        rows.push_back(std::move(row));
    }
    // No names means no filter. Otherwise a row stays if any name equals its condition or result
    // player's whole name, ignoring case; part of a name does not match.
    if (!searchPlayerNames.empty()) {
        std::erase_if(rows, [&](const auto& row) {
            return std::ranges::none_of(searchPlayerNames, [&](const std::string& name) {
                return Unicode::EqualsIgnoreCase(name, row->ExchangeData->ConditionPlayerName) ||
                       Unicode::EqualsIgnoreCase(name, row->ExchangeData->ResultPlayerName);
            });
        });
    }
    // Names compare by their code units; std::string's order of UTF-8 bytes is the same order.
    std::ranges::stable_sort(rows, [](const auto& left, const auto& right) {
        const auto& a = *left->ExchangeData;
        const auto& b = *right->ExchangeData;
        // The availability flag is negated because false sorts before true, which puts available
        // rows first. Name, player id and grade then break ties in that order, and rows equal in
        // all four keep their earlier order.
        return std::forward_as_tuple(!left->IsExchangeAvailable, a.ConditionPlayerName, a.ConditionPlayerSpId,
                                     a.ConditionPlayerGrade) <
               std::forward_as_tuple(!right->IsExchangeAvailable, b.ConditionPlayerName, b.ConditionPlayerSpId,
                                     b.ConditionPlayerGrade);
    });
    return rows;
}

// Returns false and hides the widget when the item has no static row; the callers log it, since
// they know which list it came from.
bool PlayerExchangeRewardItem::SetItem(const ExchangeItemData& item, bool isConditionItem, bool hintBelow) {
    const auto row = GetState<StaticDataState>().Items->ValueOr(std::to_string(item.ItemCode));
    if (!row) {
        GetNode().SetActive(false);
        return false;
    }
    GetNode().SetActive(true);
    _image->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(row->ItemId), row->Icon)).Forget();
    _countText->SetText(std::to_string(item.Count));
    // A count of 1 goes without a label; 2 and up show it.
    _countContainer->SetActive(item.Count > 1);
    const std::string side = isConditionItem ? "ITEM" : "REWARD";
    // The hint's texts live in the game's own table alone; a missing one stays empty.
    const auto text = [&localization = Core::ServiceLocator::Get<Localization>()](const std::string& key) {
        return localization.GetStringFromTable(LocalizationTables::MLanguageString, key).value_or("");
    };
    // The side is part of the key, so a reward's title is looked up as
    // M_SPID_AGENT_ITEM_TOOLTIP_REWARD_TITLE.
    RewardHintData hint{.Title = text("M_SPID_AGENT_ITEM_TOOLTIP_" + side + "_TITLE"),
                        .Description = text("M_SPID_AGENT_ITEM_TOOLTIP_" + side + "_DESC"),
                        .Items = {{row->ItemId, row->Name, row->Icon, item.Count}}};
    // The hint is moved into the callback because it opens on a later click, after this method's
    // locals are gone.
    _hintButton->SetOnClick([this, hint = std::move(hint), hintBelow] {
        const auto side = hintBelow ? HintOnBoundsPosition::Down : HintOnBoundsPosition::Up;
        ShowHint({GetNode(), side, hintBelow ? HintDirection::Down : HintDirection::Up}, hint);
    });
    return true;
}
VEXO_COMPONENT(PlayerExchangeRewardItem)

void PlayerExchangeRewardContainer::ClearContainers() const {
    _playerImageContainer->SetActive(false);
    for (const auto& item : *_rewardItems)
        item->GetNode().SetActive(false);
}

void PlayerExchangeRewardContainer::SetRewards(std::int64_t rewardPlayerSpId,
                                               const std::vector<ExchangeItemData>& rewardItems) const {
    _playerImageContainer->SetActive(true);
    const ActionShot actionShot{.LiveVersion = GetStore<StaticDataState::Store>().GetActionShotLiveVersion()};
    _playerImage->SetSpriteAsync(CdnManager::GetPlayerImagePath(rewardPlayerSpId, actionShot)).Forget();
    // Runs over the widgets rather than the rewards: with 3 widgets and 1 reward, the last two are
    // hidden and any earlier reward in them disappears.
    for (std::size_t index = 0; index < _rewardItems->size(); ++index) {
        const auto& widget = _rewardItems->at(index);
        widget->GetNode().SetActive(false);
        if (index >= rewardItems.size())
            continue;
        if (!widget->SetItem(rewardItems[index], false, true))
            Loggers::DefaultLogger.LogError(
                fmt::format("Failed to find item {} in StaticDataStore", rewardItems[index].ItemCode));
    }
}
VEXO_COMPONENT(PlayerExchangeRewardContainer)

void PlayerExchangeConsumableItemSlot::ShowDefaultImage() const {
    // Sprite and colour go back together, since SetFilledItemSlot changes both.
    _itemImage->SetSprite(*_defaultSprite);
    _itemImage->SetColor(*_notSelectedImageColor);
}

void PlayerExchangeConsumableItemSlot::ResetSlot() const {
    _slotTitleContainer->SetActive(true);
    _itemNameText->GetNode().SetActive(false);
    _itemCountText->GetNode().SetActive(false);
    ShowDefaultImage();
}

void PlayerExchangeConsumableItemSlot::SetEmptyItemSlot(std::int64_t itemCode, std::int64_t count) {
    _slotTitleContainer->SetActive(true);
    ShowDefaultImage();
    _itemCountText->SetText(std::to_string(count));
    // As with rewards, a count of 1 is not written out.
    _itemCountText->GetNode().SetActive(count > 1);
    const auto row = GetState<StaticDataState>().Items->ValueOr(std::to_string(itemCode));
    if (!row) {
        Loggers::DefaultLogger.LogError(fmt::format("Item {} is missing from static data store.", itemCode));
        // The count may already be on show from the lines above, so the reset hides it again along
        // with the name.
        ResetSlot();
        return;
    }
    _itemNameText->GetNode().SetActive(true);
    // The static tables come in the user's language; a change of it brings them again.
    _itemNameText->SetCustomTranslationGetter([itemCode](const Locale&) {
        const auto item = GetState<StaticDataState>().Items->ValueOr(std::to_string(itemCode));
        return item ? item->Name : std::string();
    });
    // Has the name drawn through the new getter now rather than at some later update.
    _itemNameText->ForceUpdate();
}

// The opposite of the empty view: the icon takes the selected colour, and title, name and count
// are hidden.
void PlayerExchangeConsumableItemSlot::SetFilledItemSlot(const ItemExpanded& item) const {
    _slotTitleContainer->SetActive(false);
    _itemImage->SetColor(*_selectedImageColor);
    _itemImage->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(item.ItemId()), item.Icon())).Forget();
    _itemNameText->GetNode().SetActive(false);
    _itemCountText->GetNode().SetActive(false);
}
VEXO_COMPONENT(PlayerExchangeConsumableItemSlot)

void PlayerExchangeCard::Init() const {
    _cardContainer->SetActive(false);
    _emptyContainer->SetActive(true);
}

// Starts from the empty view, so a null player needs no further work and simply shows the empty
// container.
void PlayerExchangeCard::SetupPlayer(const Ref<PlayerExpanded>& player) const {
    Init();
    if (!player)
        return;
    _emptyContainer->SetActive(false);
    _cardContainer->SetActive(true);
    // The setup is not awaited; the container is already visible while the card may still be
    // loading.
    _card->Setup(player).Forget();
}

void PlayerExchangeCard::ClearCard() const {
    // The empty container is left as it is, so a caller follows this with Init or SetupPlayer to
    // settle which of the two shows.
    _cardContainer->SetActive(false);
}
VEXO_COMPONENT(PlayerExchangeCard)

void PlayerExchangePairSide::Draw(std::int64_t spid, const std::optional<ActionShot>& actionShot, std::int64_t grade,
                                  bool bound, const std::string& name, Color nameColor,
                                  const std::vector<ExchangeItemData>& items, bool areConditionItems) const {
    _playerImage->SetSpriteAsync(CdnManager::GetPlayerImagePath(spid, actionShot)).Forget();
    _gradeIcon->SetData(grade);
    _classIcon->SetData(PlayersHandler::SpidToClassId(spid));
    _nameText->SetText(name);
    _nameText->SetColor(nameColor);
    _boundIcon->SetActive(bound);
    for (std::size_t index = 0; index < _items->size(); ++index) {
        const auto& widget = _items->at(index);
        widget->GetNode().SetActive(false);
        // The bounds test comes first, so items[index] is read only when it exists. A widget past
        // the end just stays hidden, and the error is logged only for an item that SetItem could
        // not find.
        if (index < items.size() && !widget->SetItem(items[index], areConditionItems))
            Loggers::DefaultLogger.LogError(
                fmt::format("Static item with code {} missing from StaticDataStore", items[index].ItemCode));
    }
}
VEXO_COMPONENT(PlayerExchangePairSide)

void PlayerExchangePairItemWithButtonItem::SetData(int index, Ref<PlayerExchangePairItemContent> content,
                                                   IndexCallback onSelect, IndexCallback onGradeUpdated,
                                                   bool isIgnoreButton, bool useActiveColors) {
    // Kept in members because the click handlers and ChooseGrade read them after this call has
    // returned.
    Index = index;
    _content = std::move(content);
    _onGradeUpdated = std::move(onGradeUpdated);
    _isIgnoreButton = isIgnoreButton;
    _useActiveColors = useActiveColors;
    const auto& offer = *_content->ExchangeData;
    const bool available = _content->IsExchangeAvailable;
    // Named after the row's first offer, whichever grade it shows.
    const auto& first = _content->AvailableExchangesByGrade.empty()
                            ? _content->ExchangeData
                            : _content->AvailableExchangesByGrade.begin()->second;
    GetNode().SetName("ExchangePair: " + first->AgentSummary->Id);

    // Grades are offered only on a row that cannot be exchanged now, and not where the buttons are
    // switched off.
    const bool choosesGrade = !available && !isIgnoreButton;
    _gradeSelectButton->SetActive(choosesGrade);
    _gradeSelectButton->SetOnClick([this] { ChooseGrade().Forget(); });
    // Index is read at the time of the click, so the callback gets the row the widget stands for
    // then.
    Button(GetNode()).SetOnClick([onSelect = std::move(onSelect), this] {
        if (onSelect)
            onSelect(Index);
    });
    // The request button is optional, so a layout without one skips this part.
    if (*_requestButton) {
        _requestButton->SetActive(!isIgnoreButton);
        _requestButton->SetInteractable(available);
        // The handler holds its own reference to the offer, so it does not depend on _content,
        // which OnRelease drops.
        _requestButton->SetOnClick([offer = _content->ExchangeData, available] {
            if (available)
                Dispatch(PlayerExchangeListOnSummarySelectedAction{offer});
        });
    }
    // The active colour needs both the flag and an available exchange, and it goes to the
    // condition side's name alone; the result side takes the inactive colour either way.
    const Color active = useActiveColors && available ? *_activeNameColor : *_notActiveNameColor;
    // The card to give shows its action shot wherever there is one; the card to get, as its class and player would.
    const auto& statics = GetStore<StaticDataState::Store>();
    const auto& tables = statics.State();
    const int liveVersion = statics.GetActionShotLiveVersion();
    // Left empty, it tells the image lookup that no action shot applies to the result player.
    std::optional<ActionShot> resultShot;
    if (PlayersHandler::ShouldUseActionShot(offer.ResultPlayerSpId, tables.ConfigClassConfig,
                                            tables.ConfigClassActionShotPlayers))
        resultShot = ActionShot{.LiveVersion = liveVersion,
                                .TryUseVersion = PlayersHandler::ShouldUseActionShotVersion(
                                    liveVersion, offer.ResultPlayerSpId, tables.ConfigClassConfig,
                                    tables.PlayerActionShotVersion, std::nullopt)};
    _conditionSide->Draw(offer.ConditionPlayerSpId, ActionShot{.LiveVersion = liveVersion}, offer.ConditionPlayerGrade,
                         offer.IsConditionPlayerBound, offer.ConditionPlayerName, active, offer.ConditionItems, true);
    _resultSide->Draw(offer.ResultPlayerSpId, resultShot, offer.ResultPlayerGrade, offer.IsResultPlayerBound,
                      offer.ResultPlayerName, *_notActiveNameColor, offer.RewardItems, false);
    _detailText->SetText(offer.AgentSummary->Title);
    GetNode().Set("available", available);
}

void PlayerExchangePairItemWithButtonItem::SetSelected(bool selected) const {
    GetNode().Set("selected", selected);
}

// Drops the shared content and the callback when the widget is given back. A later ChooseGrade
// then finds no content and returns at once.
void PlayerExchangePairItemWithButtonItem::OnRelease() {
    _content = nullptr;
    _onGradeUpdated = {};
}

Task<> PlayerExchangePairItemWithButtonItem::ChooseGrade() {
    if (!_content)
        co_return;
    // The popup suspends this coroutine, and meanwhile SetData or OnRelease may change the
    // members. The local copies keep the content alive and make the choice land on the row it was
    // opened for.
    const auto content = _content;
    const int index = Index;
    TargetSelectCraftPopupConfig config{.CurrentGrade = content->ExchangeData->ConditionPlayerGrade,
                                        .AvailableGrades = content->AvailableExchangesByGrade.Keys()};
    const auto result = co_await OpenPopup(std::move(config));
    // A grade that is not among the row's offers leaves the current one in place instead of making
    // SetSelectedExchange throw.
    if (content->AvailableExchangesByGrade.contains(result.SelectedGrade))
        content->SetSelectedExchange(result.SelectedGrade);
    // Tested after the wait, since OnRelease may have emptied it by then. It runs even when the
    // grade did not change.
    if (_onGradeUpdated)
        _onGradeUpdated(index);
}
VEXO_COMPONENT(PlayerExchangePairItemWithButtonItem)

} // namespace VEXO::Game::UI
