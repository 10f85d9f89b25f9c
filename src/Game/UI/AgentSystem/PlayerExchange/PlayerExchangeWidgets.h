#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/AgentSystem/PlayerExchangeData.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"

namespace VEXO::Game::UI {

/// One row of the exchange list: the offer shown, and the offers of the same pair by the grade they take.
struct PlayerExchangePairItemContent {
    Ref<PlayerExchangeData> ExchangeData;
    OrderedMap<std::int64_t, Ref<PlayerExchangeData>> AvailableExchangesByGrade;
    bool IsExchangeAvailable = false;

    /// The same whichever grade the row shows.
    std::string GetItemKey() const;
    /// A grade that the row lacks is a `KeyNotFoundError`.
    void SetSelectedExchange(std::int64_t grade);
};

/// The rows of the exchange list: each offer that a reserve card can serve on its own row, then one row for each pair
/// of players of the others; narrowed to the searched names, available first, then by the taken player's name.
std::vector<Ref<PlayerExchangePairItemContent>>
PlayerExchangeListRows(const PlayerExchangeLookupTable& table, const PlayerList& reservePlayers,
                       const std::vector<std::string>& searchPlayerNames);

/// An item of an offer, with how many.
class PlayerExchangeRewardItem final : public Core::UI::ComponentEx {
public:
    /// Hidden, and false, when the static tables lack the item. A tap explains whether the exchange takes or gives
    /// it; the hint opens above the item or below it.
    bool SetItem(const ExchangeItemData& item, bool isConditionItem, bool hintBelow = false);

private:
    Bound<CdnImage> _image{this, "image"};
    Bound<Node> _countContainer{this, "countContainer"};
    Bound<LocalizedText> _countText{this, "countText"};
    Bound<Button> _hintButton{this, "hintButton"};
};

/// What an offer gives: the result player's picture and the reward items.
class PlayerExchangeRewardContainer final : public Core::UI::ComponentEx {
public:
    /// Hides the picture and every item.
    void ClearContainers() const;
    /// An item that the static tables lack stays hidden, and is logged.
    void SetRewards(std::int64_t rewardPlayerSpId, const std::vector<ExchangeItemData>& rewardItems) const;

private:
    Bound<Node> _playerImageContainer{this, "playerImageContainer"};
    Bound<CdnImage> _playerImage{this, "playerImage"};
    Bound<std::vector<Handle<PlayerExchangeRewardItem>>> _rewardItems{this, "rewardItems"};
};

/// One item slot of an exchange: the item that the offer asks for, or the one chosen for it.
class PlayerExchangeConsumableItemSlot final : public Core::UI::ComponentEx {
public:
    /// The title and the default picture, without a name or count.
    void ResetSlot() const;
    /// The item asked for by its name, which follows the language, and its count when more than one. An item that the
    /// static tables lack is logged, and the slot is reset.
    void SetEmptyItemSlot(std::int64_t itemCode, std::int64_t count);
    void SetFilledItemSlot(const ItemExpanded& item) const;

private:
    void ShowDefaultImage() const;

    Bound<Sprite> _defaultSprite{this, "defaultSprite"};
    Bound<CdnImage> _itemImage{this, "itemImage"};
    Bound<Node> _slotTitleContainer{this, "slotTitleContainer"};
    Bound<LocalizedText> _itemCountText{this, "itemCountText"};
    Bound<LocalizedText> _itemNameText{this, "itemNameText"};
    Bound<Color> _selectedImageColor{this, "selectedImageColor"};
    Bound<Color> _notSelectedImageColor{this, "notSelectedImageColor"};
};

/// A player's card, or the empty slot in its place.
class PlayerExchangeCard final : public Core::UI::ComponentEx {
public:
    void Init() const;
    void SetupPlayer(const Ref<PlayerExpanded>& player) const;
    void ClearCard() const;

private:
    Bound<Node> _emptyContainer{this, "emptyContainer"};
    Bound<Node> _cardContainer{this, "cardContainer"};
    Bound<PlayerCardContainer> _card{this, "card"};
};

/// One player of a pair, with the items that go with him.
class PlayerExchangePairSide final : public Core::UI::ComponentEx {
public:
    void Draw(std::int64_t spid, const std::optional<ActionShot>& actionShot, std::int64_t grade, bool bound,
              const std::string& name, Color nameColor, const std::vector<ExchangeItemData>& items,
              bool areConditionItems) const;

private:
    Bound<CdnImage> _playerImage{this, "playerImage"};
    Bound<GradeIcon> _gradeIcon{this, "gradeIcon"};
    Bound<PlayerClassIcon> _classIcon{this, "classIcon"};
    Bound<LocalizedText> _nameText{this, "nameText"};
    Bound<Node> _boundIcon{this, "boundIcon"};
    Bound<std::vector<Handle<PlayerExchangeRewardItem>>> _items{this, "items"};
};

/// One pair of players in the exchange list or the pair popup.
class PlayerExchangePairItemWithButtonItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    using IndexCallback = std::function<void(int index)>;

    void SetData(int index, Ref<PlayerExchangePairItemContent> content, IndexCallback onSelect,
                 IndexCallback onGradeUpdated, bool isIgnoreButton, bool useActiveColors);
    void SetSelected(bool selected) const;
    void OnRelease() override;
    const Ref<PlayerExchangePairItemContent>& Content() const { return _content; }

private:
    Task<> ChooseGrade();

    Bound<Button> _requestButton{this, "requestButton", IfPresent};
    Bound<Button> _gradeSelectButton{this, "gradeSelectButton"};
    Bound<PlayerExchangePairSide> _conditionSide{this, "conditionSide"};
    Bound<PlayerExchangePairSide> _resultSide{this, "resultSide"};
    Bound<LocalizedText> _detailText{this, "detailText"};
    Bound<Color> _activeNameColor{this, "activeNameColor"};
    Bound<Color> _notActiveNameColor{this, "notActiveNameColor"};
    Ref<PlayerExchangePairItemContent> _content;
    IndexCallback _onGradeUpdated;
    bool _isIgnoreButton = false;
    bool _useActiveColors = true;
};

} // namespace VEXO::Game::UI
