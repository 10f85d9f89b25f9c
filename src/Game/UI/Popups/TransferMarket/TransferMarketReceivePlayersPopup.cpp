/*
 * Shows bought players both as a carousel of cards and as a list, kept on one selected index.
 * Start turns the config's orders into rows, adds up their prices, then sets up the carousel, the
 * list and the first selection in that order. List taps and the carousel's own index callback both
 * end in Select, which moves the highlight and, for a tap, the carousel too. Cards are taken from
 * a pool and given back when the carousel releases them. Each way out closes with the same empty
 * result.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Items/ResultScreenCarousel.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

/// A received player in the carousel.
class TransferMarketReceivePlayersCarouselItem final : public ResultScreenCarouselItem {
public:
    void SetData(int index, const Ref<PlayerExpanded>& player, std::function<void()> onSwipedLeft,
                 std::function<void()> onSwipedRight) {
        // The base class gets copies of the swipe callbacks and the card takes the originals by
        // move below, so this call has to come first.
        ResultScreenCarouselItem::SetData(index, {}, onSwipedLeft, onSwipedRight);
        _playerCard->Setup(player).Forget();
        _playerCard->SetOnPlayerCardSwipedLeft(std::move(onSwipedLeft));
        _playerCard->SetOnPlayerCardSwipedRight(std::move(onSwipedRight));
    }

private:
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
};
VEXO_COMPONENT(TransferMarketReceivePlayersCarouselItem)

/// A received player in the list, with the position he is rated at and the price paid.
class TransferMarketReceivePlayersScrollItem final : public ResultScreenScrollItem {
public:
    // Position and rating arrive ready from the popup's row, so they aren't worked out again each
    // time the list fills an item.
    void SetData(int index, const BuyOrderExpanded& order, PlayerPosition position, int ovr,
                 std::function<void(int)> onClicked) {
        ResultScreenScrollItem::SetData(index, std::move(onClicked));
        const PlayerExpanded& player = *order.Player();
        _playerDataSynchronizer->RefreshComponents(order.Player());
        _classNameDisplay->SetData(player);
        _ovr->SetText(std::to_string(ovr));
        _positionDisplay->SetupPosition(position, ovr, 0, true);
        _grade->SetData(player.Grade());
        _buyPrice->SetValue(order.Price());
    }

private:
    Bound<PlayerDataSynchronizer> _playerDataSynchronizer{this, "playerDataSynchronizer"};
    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "classNameDisplay"};
    Bound<LocalizedText> _ovr{this, "ovr"};
    Bound<PlayerPositionDisplay> _positionDisplay{this, "positionDisplay"};
    Bound<GradeIcon> _grade{this, "grade"};
    Bound<CurrencyDisplay> _buyPrice{this, "buyPrice"};
};
VEXO_COMPONENT(TransferMarketReceivePlayersScrollItem)

/// What completed buy orders brought into the club: the cards in a carousel, a list beside it, and what they cost.
class TransferMarketPopUpReceivePlayers final : public Core::UI::PopupOf<TransferMarketPopUpReceivePlayersConfig> {
    // What both views need for one order, worked out once in Start. The index into _rows is the
    // key that carousel, list and _selected share.
    struct Row {
        Ref<BuyOrderExpanded> Order;
        PlayerPosition Position{};
        int Ovr = 0;
    };

    void Start() override {
        const Ref<Config> config = GetConfig();
        const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        // Starts at zero and takes each order's price: orders of 100 and 250 show 350, and an
        // empty list shows 0.
        BigInteger total;
        for (const auto& order : config->CompletedBoughtOrders) {
            const PlayerExpanded& player = *order->Player();
            // The preferred position is read only when DatabasePlayer is set; otherwise the row
            // keeps a default position and a rating of 0.
            const PlayerPosition position = player.DatabasePlayer ? player.PreferredPosition1() : PlayerPosition{};
            _rows.push_back(
                {order, position, player.DatabasePlayer ? calculator.GetFinalOvrForPosition(player, position) : 0});
            total += order->Price();
        }
        _closeButton->OnClick([] { Close({}); });
        _confirmButton->OnClick([] { Close({}); });
        _title->SetKey(config->TitleKey.value_or("$M_TRANSFER_MARKET_SELLLIST_POPUP_PLAYERTITLE"));
        const auto count = static_cast<std::int64_t>(_rows.size());
        // Three wordings, here with 3 rows: no TotalCount gives {3}, a TotalCount of 3 gives {3}
        // under another key, and a TotalCount of 5 gives {5, 3}. The unset case comes first
        // because the others read the value.
        if (!config->TotalCount)
            _description->SetKey("$M_TRANSFER_MARKET_SELLLIST_POPUP_GETPLAYERINFO", {count});
        else if (*config->TotalCount == count)
            _description->SetKey("$M_AGENT_GROWTH_UX_FILTER_045", {count});
        else
            _description->SetKey("$M_AGENT_GROWTH_UX_FILTER_046", {std::int64_t{*config->TotalCount}, count});
        _buyPrice->SetValue(total);

        // The rows must be complete by now: their number is passed in here and the create callback
        // looks them up by index.
        _carousel->Initialize([this](int index) { return CreateCarouselItem(index); },
                              [this](const ResultScreenCarousel::Item& item) {
                                  if (const auto card = item.As<TransferMarketReceivePlayersCarouselItem>())
                                      _cards.Release(card);
                              },
                              [this](int index) { Select(index, false); }, static_cast<int>(_rows.size()),
                              PreOpenAnimationController::Mode::Single, ItemType::ItemTypePlayerpack, false,
                              CarouselShowAnimationType::None);
        // The list is filled before the first selection, because Select goes through the list's
        // created items.
        ShowRows();
        Select(0, true);
    }

    void OnAndroidBackButton() override { Close({}); }

    ResultScreenCarousel::Item CreateCarouselItem(int index) {
        const Handle<TransferMarketReceivePlayersCarouselItem> card = _cards.Get();
        // Swiping a card to the left brings in the next one, hence MoveRight for the left swipe
        // and MoveLeft for the right.
        card->SetData(
            index, _rows.at(static_cast<std::size_t>(index)).Order->Player(), [this] { _carousel->MoveRight(); },
            [this] { _carousel->MoveLeft(); });
        return card;
    }

    void ShowRows() {
        _playersScroll->Show<TransferMarketReceivePlayersScrollItem>(
            static_cast<int>(_rows.size()), [this](TransferMarketReceivePlayersScrollItem& item, int index) {
                const Row& row = _rows.at(static_cast<std::size_t>(index));
                item.SetData(index, *row.Order, row.Position, row.Ovr, [this](int clicked) { Select(clicked, true); });
                // Items created later, such as on scrolling, take their highlight from _selected
                // here; Select reaches only those that already exist.
                item.SetHighlight(index == _selected);
            });
    }

    /// Marks the row; a tap on the list turns the carousel to it as well.
    void Select(int index, bool moveCarousel) {
        // Also covers an empty popup: with no rows, Start's Select(0, true) stops here, as 0 >= 0.
        if (index < 0 || index >= std::ssize(_rows))
            return;
        _selected = index;
        // Compares each item's own Index with the new one, so the same pass lights the new row and
        // clears the old.
        for (const auto& [shown, item] : _playersScroll->GetCreatedItems())
            if (const auto row = item.As<TransferMarketReceivePlayersScrollItem>())
                row->SetHighlight(row->Index == index);
        // The carousel's own callback passes false, since it is already at that index and needn't
        // be told to move there again.
        if (moveCarousel)
            _carousel->SetSelectedItem(index);
    }

    // Filled in Start and not changed afterwards, so the indices held by the callbacks keep
    // pointing at the same orders.
    std::vector<Row> _rows;
    int _selected = 0;

    Bound<ResultScreenCarousel> _carousel{this, "carousel"};
    ComponentPool<TransferMarketReceivePlayersCarouselItem> _cards{this, "carouselItem", "cardPool"};
    Bound<AdaptiveScroll> _playersScroll{this, "playersScroll"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<CurrencyDisplay> _buyPrice{this, "buyPrice"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
};
VEXO_COMPONENT(TransferMarketPopUpReceivePlayers)
VEXO_SCREEN_OF(TransferMarketPopupReceivePlayers, true, "TransferMarketPopupReceivePlayers")

} // namespace VEXO::Game::UI
