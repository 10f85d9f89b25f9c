#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Hint/HintManager.h"

namespace VEXO::Game::UI {

/// The picture of an item, or of an amount of a currency.
class RewardItem final : public Core::UI::ComponentEx {
public:
    void SetData(const Server::StaticITEM& itemData, bool resizeImageToFitSprite, bool useSmallSprite,
                 std::int64_t amount);

private:
    Bound<CdnImage> _image{this, "image"};
};

/// An amount of an item, which explains itself when tapped. It fills in once the item's row is among the static items;
/// asking for that row is up to its owner.
class SmallRewardItemWithHint : public Core::UI::ComponentEx {
public:
    /// An amount of 0 shows none.
    void SetData(std::int64_t itemCode, std::int64_t amount);
    /// The item's large picture, fitted to its sprite, in place of the small one. Called before `SetData`.
    void UseLargePicture() { _usesLargePicture = true; }

    /// BP stands for any code below its own.
    std::int64_t ItemCode() const { return std::max<std::int64_t>(_itemCode, 1); }
    std::string ItemName() const { return _item ? _item->Name : ""; }
    std::string ItemDescription() const { return _item ? _item->Desc : ""; }
    bool IsCurrency() const;

protected:
    Bound<LocalizedText> _itemName{this, "itemName"};

private:
    void Start() override;
    void OnDataUpdate();
    void UpdateHeader();
    void UpdateHint();
    /// Names the item under its picture; a currency's value says enough.
    virtual void UpdateTitle(const Server::StaticITEM& item);

    Bound<RewardItem> _rewardItem{this, "rewardItem"};
    Bound<CurrencyValueDisplay> _currencyDisplay{this, "currencyDisplay"};
    Bound<Node> _amountDisplay{this, "amountDisplay"};
    Bound<HintOnButtonClick> _hint{this, "hint"};
    std::int64_t _itemCode = 0;
    std::int64_t _amount = 0;
    bool _usesLargePicture = false;
    Ref<Server::StaticITEM> _item;
};

/// A reward with a title above its name.
class ManagerModeRewardItem final : public SmallRewardItemWithHint {
public:
    /// An empty title takes no room.
    void SetTitle(const std::string& text);

private:
    Bound<LocalizedText> _title{this, "title"};
};

/// A reward that the season's end has paid.
class ManagerModeSeasonEndRewardItem final : public SmallRewardItemWithHint {
    void UpdateTitle(const Server::StaticITEM& item) override;
};

struct RewardData {
    std::string Title;
    std::int64_t RewardCode = 0;
    std::int64_t Count = 0;
};

/// Rewards side by side, under a title if they have one.
class ManagerModeRewardsList final : public Component {
public:
    void SetRewards(const std::vector<RewardData>& rewardsData);
    void SetTitle(const std::string& text);

private:
    Bound<LocalizedText> _rewardsTitle{this, "rewardsTitle"};
    ComponentPool<ManagerModeRewardItem> _rewardsPool{this, "rewardsTemplate", "rewardsContainer"};
    std::vector<Handle<ManagerModeRewardItem>> _rewards;
};

/// A row of a reward table: a division or a bracket of ranks, and what it pays. Empty texts take no room.
class ManagerModeRewardListItem final : public Component {
public:
    void SetTierIcon(const Sprite& emblem) const;
    /// The emblem of a bracket, with its first rank on it.
    void SetRankIcon(const Sprite& emblem, std::int64_t rankPosition) const;
    void SetDescription(const std::string& title, const std::string& subtitle, const std::string& position);
    void SetCurrentRatingLabelVisible(bool isVisible) const { _currentRatingLabel->SetActive(isVisible); }
    void SetHighestRatingLabelVisible(bool isVisible) const { _highestRatingLabel->SetActive(isVisible); }
    void SetRewardsTitle(const std::string& text) { _rewards->SetTitle(text); }
    void SetRewards(const std::vector<RewardData>& rewardsData) { _rewards->SetRewards(rewardsData); }

private:
    Bound<Image> _emblem{this, "emblem"};
    Bound<Node> _rankIconPosition{this, "rankIconPosition"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _subtitle{this, "subtitle"};
    Bound<LocalizedText> _position{this, "position"};
    Bound<Node> _currentRatingLabel{this, "currentRatingLabel"};
    Bound<Node> _highestRatingLabel{this, "highestRatingLabel"};
    Bound<ManagerModeRewardsList> _rewards{this, "rewards"};
};

/// What the season's end has paid, in a fixed number of slots.
class ManagerModeSeasonEndRewards final : public Component {
public:
    /// A code and its count; without a count it is one.
    using Reward = std::pair<std::int64_t, std::optional<std::int64_t>>;

    int MaxDisplaysCount() const { return static_cast<int>(_rewards->size()); }
    /// Rewards beyond the last slot are not shown.
    void SetUpRewards(const std::vector<Reward>& rewardCodes) const;

private:
    Bound<Node> _rewardsContainer{this, "rewards"};
    Bound<std::vector<SmallRewardItemWithHint>> _rewards{this, "rewards"};
    Bound<Node> _noRewardsLabel{this, "noRewardsLabel"};
};

} // namespace VEXO::Game::UI
