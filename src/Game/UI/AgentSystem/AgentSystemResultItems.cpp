/*
 * Fills the cards and rows that show what an agent's request or an exchange gave, and the parts of
 * the result screen they share. Card, row and details pick the kind in the same order: a player
 * first, then an item, with currencies handled apart from other items. AgentResultScreen keeps its
 * entries in Rewards; the header, the entry count and the details all read it, so it has to be
 * filled before they are shown.
 */
#include "Game/UI/AgentSystem/AgentSystemResultItems.h"

#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

void AgentSystemResultCarouselItem::SetData(int index, const AgentRewardViewData& data, AgentCategoryType categoryType,
                                            std::function<void(int)> onClicked, std::function<void()> onSwipedLeft,
                                            std::function<void()> onSwipedRight) {
    ResultScreenCarouselItem::SetData(index, onClicked, onSwipedLeft, onSwipedRight);
    // A card may be set up again for another entry, so every picture is switched off before one
    // branch turns its own back on.
    SetDuplicatesTextActive(false);
    _playerCardContainer->SetActive(false);
    _currencyCard->SetActive(false);
    _icon->GetNode().SetActive(false);
    if (data.Player) {
        _playerCardContainer->SetActive(true);
        _playerCardContainer
            ->Setup(data.Player, {.UseActionShotOnPortrait = categoryType == AgentCategoryType::Special ||
                                                             categoryType == AgentCategoryType::Exchange})
            .Forget();
        // The player card gets the same handlers as the base class, so a tap on it is reported
        // too. Index is read at the tap, not when the lambda is made.
        _playerCardContainer->SetOnPlayerCardClicked([this, onClicked] {
            if (onClicked)
                onClicked(Index);
        });
        _playerCardContainer->SetOnPlayerCardSwipedLeft(onSwipedLeft);
        _playerCardContainer->SetOnPlayerCardSwipedRight(onSwipedRight);
        GetNode().SetName(fmt::format("AgentReward: {}", data.Player->Name));
    } else if (data.Item && ItemsHandler::IsCurrency(data.Item->ItemId)) {
        _currencyCard->SetActive(true);
        // The count goes in as the entry holds it; only the rows multiply by the repeats.
        _currencyCard->SetData(ItemsHandler::ItemIdToCurrencyItemID(data.Item->ItemId), BigInteger(data.Count));
        GetNode().SetName(fmt::format("AgentReward: {}", data.Item->ItemId));
    } else if (data.Item) {
        _icon->GetNode().SetActive(true);
        _icon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(data.Item->ItemId), data.Item->Icon)).Forget();
        GetNode().SetName(fmt::format("AgentReward: {}", data.Item->ItemId));
    } else {
        Loggers::DefaultLogger.LogWarning("PlayerExchangeResultCarouselItem: malformed data received");
    }
}

void AgentSystemResultPlayerRewardItem::Setup(const AgentRewardViewData& data, std::int64_t repeatCount) {
    // Stored first because SetupItemQuantity reads it further down.
    RepeatCount = repeatCount;
    _icon->GetNode().SetActive(false);
    _playerClassTransform->SetActive(false);
    _name->SetText("");
    _quantity->SetText("");
    Loggers::DefaultLogger.LogInfo("AgentRewardViewData: " + data.ToString());
    if (data.Player) {
        _playerClassTransform->SetActive(true);
        _icon->GetNode().SetActive(true);
        _icon->SetSpriteAsync(CdnManager::GetPlayerImagePath(data.Player->SpId(), ActionShot{})).Forget();
        _playerClassNameDisplay->SetData(*data.Player);
        SetupItemQuantity(data.Count);
        GetNode().SetName(fmt::format("AgentRewardRow: {}", data.Player->Name));
    } else if (data.Item) {
        const std::int64_t code = data.Item->ItemId;
        _icon->GetNode().SetActive(true);
        _icon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(code), data.Item->Icon)).Forget();
        if (ItemsHandler::IsCurrency(code)) {
            // The amount already goes into the currency's name, so the quantity carries only the
            // repeats: 500 of a currency over three repeats gives a name made for 500 and a
            // quantity of 3.
            _name->SetText(Core::ServiceLocator::Get<Localization>().GetCurrencyName(code, BigInteger(data.Count)));
            SetupItemQuantity(1);
        } else {
            _name->SetText(data.Item->Name);
            SetupItemQuantity(data.Count);
        }
        GetNode().SetName(fmt::format("AgentRewardRow: {}", code));
    } else {
        Loggers::DefaultLogger.LogWarning("PlayerExchangePlayerRewardItem: malformed data received");
    }
}

void AgentSystemResultPlayerRewardItem::SetupItemQuantity(std::int64_t itemCount) const {
    // A repeat count below two leaves the item count as it is. Two of an item over three repeats
    // give 6, over zero repeats 2.
    const std::int64_t multiplier = RepeatCount >= 2 ? RepeatCount : 1;
    _quantity->SetKey("$M_AGENT_COMPLITE_REWARD_VALUE", {itemCount * multiplier});
}

VEXO_COMPONENT(AgentSystemResultCarouselItem)
VEXO_COMPONENT(AgentSystemResultPlayerRewardItem)

void AgentResultScreen::ShowListHeader() const {
    // Counts entries, not units: one entry of 50 pieces adds 1. The colour tags travel inside the
    // argument, which is why it is wrapped in AsMarkup below.
    const std::string count = fmt::format("<color=#{}>{}</color>", _amountOfRewardItemsCount->ToHex(), Rewards.size());
    _rewardListTitle->SetKey("$M_AGENT_COMPLITE_REWARD_GETTITLE", {AsMarkup{count}});
    const bool isEmpty = Rewards.empty();
    _noCompensationItemDetailText->SetActive(isEmpty);
    _rewardListNoRewardsEarnedText->SetActive(isEmpty);
    _itemName->SetActive(!isEmpty);
    _itemDescription->SetActive(!isEmpty);
}

void AgentResultScreen::AddItemReward(std::int64_t code, std::int64_t count) {
    const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(code));
    // An unknown code adds no entry, so the header's count leaves it out as well, and the other
    // rewards are unaffected.
    if (!row)
        return Loggers::DefaultLogger.LogError(fmt::format("Item with id {} is missing from StaticDataStore", code));
    Rewards.push_back(AgentRewardViewData::Of(row, count));
}

void AgentResultScreen::ShowDetails(int index) {
    // at() throws for an index outside Rewards, so details must not be requested while the list is
    // empty.
    const auto& entry = Rewards.at(index);
    auto& localization = Core::ServiceLocator::Get<Localization>();
    if (entry.Player) {
        _itemName->SetText(entry.Player->Name);
        _itemDescription->SetText(localization.GetPlayerClassName(entry.Player->ClassId));
    } else if (entry.Item && ItemsHandler::IsCurrency(entry.Item->ItemId)) {
        _itemName->SetText(localization.GetCurrencyName(entry.Item->ItemId, BigInteger(entry.Count), false));
        _itemDescription->SetMarkup(entry.Item->Desc);
    } else if (entry.Item) {
        _itemName->SetText(entry.Item->Name);
        _itemDescription->SetMarkup(entry.Item->Desc);
    }
}

} // namespace VEXO::Game::UI
