/*
 * Draws a reward, with its picture, amount, name and hint, and the lists, rows and slots made of
 * such rewards. An item keeps the code and amount given to SetData and draws itself in
 * OnDataUpdate, which runs at once and again when static items change, so it may be set before its
 * row has arrived. The lists and rows pass data down to these items and switch off texts and slots
 * with nothing to show.
 */
#include "Game/UI/RankedFantasyManagerMode/Rewards/RewardItems.h"

#include "Game/Handlers/Items/ItemsHandler.h"

#include <map>

namespace VEXO::Game::UI {
namespace {

void ShowOrHide(LocalizedText& label, const std::string& markup) {
    label.SetMarkup(markup);
    label.SetActive(!markup.empty());
}

} // namespace

VEXO_COMPONENT(RewardItem)
VEXO_COMPONENT(SmallRewardItemWithHint)
VEXO_COMPONENT(ManagerModeRewardItem)
VEXO_COMPONENT(ManagerModeSeasonEndRewardItem)
VEXO_COMPONENT(ManagerModeRewardsList)
VEXO_COMPONENT(ManagerModeRewardListItem)
VEXO_COMPONENT(ManagerModeSeasonEndRewards)

void RewardItem::SetData(const Server::StaticITEM& itemData, bool resizeImageToFitSprite, bool useSmallSprite,
                         std::int64_t amount) {
    const std::string code = std::to_string(itemData.ItemId);
    std::string icon = itemData.Icon;
    // The row's own icon stays unless the id is a currency that also has an enumerator; only then
    // does the amount help to choose the picture.
    if (const auto currency = static_cast<CurrencyItemID>(itemData.ItemId);
        ItemsHandler::IsCurrency(itemData.ItemId) && IsEnumDefined(currency))
        icon = ItemsHandler::GetCurrencyIcon(currency, amount, GetState<StaticDataState>(), useSmallSprite);

    const ItemType type = ItemsHandler::GetItemTypeByCode(code);
    // Fan cards get the full icon even when the small one is asked for. Boost cards are tested
    // first below, so this flag does not matter to them.
    const bool isSmall = useSmallSprite && type != ItemType::ItemTypeFancard;
    auto picture = type == ItemType::ItemTypeBoostcard ? CdnManager::GetItemBoostIcon(icon)
                   : isSmall                           ? CdnManager::GetItemSmallIcon(code, icon)
                                                       : CdnManager::GetItemIcon(code, icon);
    _image->SetSpriteAsync(std::move(picture), resizeImageToFitSprite);
}

void SmallRewardItemWithHint::Start() {
    Subscribe<StaticDataState>(&SmallRewardItemWithHint::OnDataUpdate, StaticDataState::DataGroupItems);
}

void SmallRewardItemWithHint::SetData(std::int64_t itemCode, std::int64_t amount) {
    _itemCode = itemCode;
    _amount = amount;
    // Forgets the drawn row, or OnDataUpdate would return early when the same item comes with
    // another amount: going from 2 to 5 of one code would leave the 2 on display.
    _item = nullptr;
    OnDataUpdate();
}

bool SmallRewardItemWithHint::IsCurrency() const {
    return ItemsHandler::IsCurrency(_itemCode);
}

void SmallRewardItemWithHint::OnDataUpdate() {
    const auto item = GetState<StaticDataState>().Items->ValueOr(std::to_string(_itemCode));
    if (!item || item == _item)
        return;
    // Stored before the calls below, because UpdateHint reads the name and description through it.
    _item = item;
    _rewardItem->SetData(*item, _usesLargePicture, !_usesLargePicture, _amount);
    UpdateHeader();
    UpdateHint();
    UpdateTitle(*item);
}

// A currency shows its value from 1 up, any other item its count from 2 up, so a single card bears
// no number.
void SmallRewardItemWithHint::UpdateHeader() {
    _currencyDisplay->SetActive(IsCurrency() && _amount > 0);
    if (IsCurrency())
        _currencyDisplay->SetValue(std::to_string(_amount));
    _amountDisplay->SetActive(!IsCurrency() && _amount > 1);
    Text(*_amountDisplay).SetText(std::to_string(_amount));
}

void SmallRewardItemWithHint::UpdateHint() {
    const auto title =
        IsCurrency() ? Core::ServiceLocator::Get<Localization>().GetCurrencyName(ItemCode(), _amount) : ItemName();
    _hint->SetUp(BaseHintData{title, ItemDescription()});
}

void SmallRewardItemWithHint::UpdateTitle(const Server::StaticITEM& item) {
    _itemName->SetText(item.Name);
    _itemName->SetActive(!IsCurrency());
}

void ManagerModeRewardItem::SetTitle(const std::string& text) {
    ShowOrHide(**_title, text);
}

// Groups in the map share one localized label each; other items show their own name. Unlike the
// base version, this leaves the label's visibility alone, so a currency's name is not hidden here.
void ManagerModeSeasonEndRewardItem::UpdateTitle(const Server::StaticITEM& item) {
    static const std::map<std::int64_t, std::string> keysByGroup{
        {3, "$M_MANAGER_GRADEREWARD_BPITEM"}, {4, "$M_MANAGER_GRADEREWARD_UNOFORM"}, {9, "$M_MANAGER_GRADEREWARD_FAN"}};
    if (const auto key = keysByGroup.find(item.Group); key != keysByGroup.end())
        _itemName->SetKey(key->second);
    else
        _itemName->SetText(item.Name);
}

void ManagerModeRewardsList::SetRewards(const std::vector<RewardData>& rewardsData) {
    // The old items go back to the pool before new ones are taken, so that they can serve again.
    for (const auto& reward : std::exchange(_rewards, {}))
        _rewardsPool.Release(reward);
    for (const auto& data : rewardsData) {
        const auto reward = _rewards.emplace_back(_rewardsPool.Get());
        reward->SetData(data.RewardCode, data.Count);
        reward->SetTitle(data.Title);
    }
}

void ManagerModeRewardsList::SetTitle(const std::string& text) {
    ShowOrHide(**_rewardsTitle, text);
}

void ManagerModeRewardListItem::SetTierIcon(const Sprite& emblem) const {
    _emblem->SetSprite(emblem);
    _rankIconPosition->SetActive(false);
}

void ManagerModeRewardListItem::SetRankIcon(const Sprite& emblem, std::int64_t rankPosition) const {
    _emblem->SetSprite(emblem);
    Text(*_rankIconPosition).SetText(std::to_string(rankPosition));
    _rankIconPosition->SetActive(true);
}

void ManagerModeRewardListItem::SetDescription(const std::string& title, const std::string& subtitle,
                                               const std::string& position) {
    ShowOrHide(**_title, title);
    ShowOrHide(**_subtitle, subtitle);
    ShowOrHide(**_position, position);
}

void ManagerModeSeasonEndRewards::SetUpRewards(const std::vector<Reward>& rewardCodes) const {
    _rewardsContainer->SetActive(!rewardCodes.empty());
    _noRewardsLabel->SetActive(rewardCodes.empty());
    // Walks the slots rather than the rewards, so that slots filled by a longer list are switched
    // off: with 2 rewards and 4 slots, 0 and 1 are filled, 2 and 3 hidden.
    for (std::size_t index = 0; index < _rewards->size(); ++index) {
        const auto& slot = _rewards->at(index);
        slot->SetActive(index < rewardCodes.size());
        if (index < rewardCodes.size())
            slot->SetData(rewardCodes[index].first, rewardCodes[index].second.value_or(1));
    }
}

} // namespace VEXO::Game::UI
