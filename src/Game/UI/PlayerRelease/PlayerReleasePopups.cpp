#include "Core/UI/Popup.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PlayerRelease/PlayerReleaseFlow.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerRelease/PlayerReleaseSorting.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace VEXO::Game::UI {
namespace {

using namespace PlayerRelease;

constexpr std::size_t MaxSelection = 10;
/// Cards rated in one go on one thread.
constexpr std::size_t CardsPerRange = 1024;

std::int64_t ReleaseRewardCoefficient() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>()
        .GetStore<StaticDataState::Store>()
        .GetPlayerListReleaseReward();
}

std::int64_t ReleaseRewardOf(const PlayerExpanded& player, std::int64_t coefficient = ReleaseRewardCoefficient()) {
    return PlayerSellHandler::CalculatePlayerQuickSellPrice(player.IsTimeLimited(), player.Grade(), player.Salary(),
                                                            coefficient);
}

} // namespace

/// One reserve card that may be released, ticked or not.
class PlayerReleaseScrollItem final : public TeamSquadPlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(const PlayerReleaseScrollItemContent& row, const Ref<TeamSquadData>& squad, bool isChecked,
                 std::function<void(bool)> onTapped) {
        RefreshComponents(row.Player, squad);
        const PlayerExpanded& player = *row.Player;
        _classNameDisplay->SetData(player);
        const bool hasPrice = !player.IsTimeLimited() && player.BasePrice().has_value();
        _price->SetValue(hasPrice ? player.BasePriceValue() : BigInteger(0));
        _reward->SetValue(hasPrice ? BigInteger(row.Award) : BigInteger(0));
        _grade->SetData(player.Grade());
        const PlayerPosition shown = row.Position > PlayerPosition::LW ? player.PreferredPosition1() : row.Position;
        _position->SetupPosition(
            shown, Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(player, shown));
        GetNode().Set("checked", isChecked);
        GetNode().Set("dimmed", row.IsDimmed);
        Button(GetNode()).SetOnClick([onTapped = std::move(onTapped), isChecked] { onTapped(!isChecked); });
    }

private:
    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "classNameDisplay"};
    Bound<CurrencyDisplay> _price{this, "price"};
    Bound<CurrencyDisplay> _reward{this, "reward"};
    Bound<GradeIcon> _grade{this, "grade"};
    Bound<PlayerPositionDisplay> _position{this, "position"};
};
VEXO_COMPONENT(PlayerReleaseScrollItem)

/// The orders of the release list, as a row of choices; one is always on.
class PlayerReleaseSorters final : public Component {
public:
    void Setup(std::function<void()> onSorted) {
        _onSorted = std::move(onSorted);
        for (std::size_t index = 0; index < _sorterToggles->size(); ++index) {
            // A tap on the order in use turns its toggle off, which leaves it in use.
            _sorterToggles->at(index).OnValueChanged([this, index](bool isOn) {
                if (isOn || std::ranges::none_of(*_sorterToggles, &Toggle::IsOn))
                    SetUsedSorter(index);
            });
        }
        SetUsedSorter(*_ovrFirst ? OvrSorter : DefaultSorter);
    }

    Comparer Current() const { return Comparers.at(_current); }

    /// `order` holds places in `entries`; those that the order ties keep the order that they had.
    void Sort(std::vector<std::uint32_t>& order, std::vector<ReleaseEntry>& entries) const {
        SortPlaces(order, entries, Current());
    }

private:
    static constexpr std::size_t DefaultSorter = 0;
    static constexpr std::size_t OvrSorter = 1;
    /// In the order of the toggles: default, OVR, position, grade, value, reward.
    static constexpr std::array<Comparer, 6> Comparers = {PlayerDefaultReverseComparer,  PlayerOvrReverseComparer,
                                                          PlayerPositionReverseComparer, PlayerCraftReverseComparer,
                                                          PlayerValueReverseComparer,    PlayerAwardReverseComparer};

    void SetUsedSorter(std::size_t index) {
        _current = index;
        for (std::size_t other = 0; other < _sorterToggles->size(); ++other)
            _sorterToggles->at(other).SetIsOnWithoutNotify(other == index);
        if (_onSorted)
            _onSorted();
    }

    Bound<std::vector<Toggle>> _sorterToggles{this, "sorterToggles"};
    Bound<bool> _ovrFirst{this, "ovrFirst", false};
    std::function<void()> _onSorted;
    std::size_t _current = DefaultSorter;
};
VEXO_COMPONENT(PlayerReleaseSorters)

/// Up to ten reserve cards to release at once, for their release reward. The selection and the agreement live in
/// `PlayerReleasePopupState`; every decision on a tapped card is the release flow's.
class PlayerReleasePopup final : public Core::UI::PopupOf<PlayerReleasePopupConfig> {
    void Start() override {
        _hasEntered = false;
        _openingCardId = GetConfig()->PlayerSelected->ServerPlayerId();
        _confirmButton->SetInteractable(false);
        _confirmButton->OnClick([this] { OnConfirmReleaseButton(); });
        _agreement->OnValueChanged(
            [](bool isOn) { Dispatch(PlayerReleaseConfirmationToggleValueChangedAction{isOn}); });
        _closeButton->OnClick([this] { ClosePopup(); });
        _sorters->Setup([this] {
            _sorters->Sort(_order, _entries);
            ShowRows();
        });
        Dispatch(PlayerReleasePopupOpenedAction{_openingCardId});
        // A reserve of thousands is rated again only when the cards or the squad change, not at each tick.
        Subscribe(&PlayerReleasePopup::OnCardsUpdate,
                  {Core::Store::StoreSubscription::To<PlayersState>(PlayersState::DataGroupExpandedPlayers),
                   Core::Store::StoreSubscription::To<CurrentTeamDerivativeState>()});
        Subscribe<PlayerReleasePopupState>(&PlayerReleasePopup::OnSelectionUpdate);
    }

    void OnShow() override { _isProcessingInput = false; }

    /// The first rows come in once the panel has stopped growing: painted while it grows, each frame of the entrance
    /// would draw them anew at another size. The list shows its loading state until then.
    void OnOpenAnimationFinished() override {
        PopupOf::OnOpenAnimationFinished();
        _hasEntered = true;
        ShowRows();
    }
    void OnAndroidBackButton() override { ClosePopup(); }

    static const std::set<std::string>& Selection() {
        return GetState<PlayerReleasePopupState>().PlayerIdsSelectedForRelease;
    }

    /// The popup catches up each time it shows again after a question over it: its rows stay while what they are
    /// made of stays, their marks of the time renewed.
    void OnCardsUpdate() {
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        const PlayerList& reserves = *GetState<PlayersState>().ReserveCards;
        MadeOf madeOf{.Reserve = GetState<PlayersState>().ReserveCards,
                      .RatedAgainst = RowsRatedAgainst::Now(GetState<CurrentTeamDerivativeState>().Squad)};
        for (std::size_t index = 0; index < reserves.size(); ++index) {
            if (PlayerLockHandler::IsLockedPlayer(reserves[index]->LockInfo(), now))
                madeOf.Locked.push_back(index);
        }
        _markedAt = now;
        if (_madeOf == madeOf) {
            OnSelectionUpdate();
            return;
        }
        _madeOf = std::move(madeOf);
        MakeEntries().Forget();
    }

    /// Rates the cards on a worker while the list shows its loading state, then orders them, the card that the list
    /// was opened from on top. Cards that change meanwhile make their own entries, and the earlier ones are dropped.
    Task<> MakeEntries() {
        const std::uint64_t making = ++_makings;
        _isLoading = true;
        _entries.clear();
        _order.clear();
        _list->ShowLoading();
        _emptyState->SetActive(false);
        OnSelectionUpdate();

        const Comparer asked = _sorters->Current();
        Made made =
            co_await RunOnWorker([from = EntriesMadeOf::Of(_madeOf.value()), asked] { return from.Sorted(asked); });
        if (making != _makings)
            co_return;
        _isLoading = false;
        _entries = std::move(made.Entries);
        _order = std::move(made.Order);
        // The value order reads the prices, which are read here.
        if (made.SortedBy != asked)
            SortPlaces(_order, _entries, asked);
        const auto opening = std::ranges::find(_order, _openingCardId, [this](std::uint32_t place) -> const auto& {
            return _entries.at(place).Card->ServerPlayerId();
        });
        if (opening != _order.end())
            std::rotate(_order.begin(), opening, opening + 1);
        // An order chosen meanwhile sorts the list as it would have sorted the rows on show.
        if (asked != _sorters->Current())
            _sorters->Sort(_order, _entries);
        OnSelectionUpdate();
    }

    /// A tick leaves the rows in the order on show, the opening card wherever a chosen order has put it: sorting them
    /// again at each tick would move the list under the finger. New cards or another squad sort them anew.
    void OnSelectionUpdate() {
        const auto& state = GetState<PlayerReleasePopupState>();
        _confirmButton->SetInteractable(state.ConfirmPlayerReleaseEnabled && !Selection().empty());
        _agreement->SetIsOnWithoutNotify(state.ConfirmPlayerReleaseEnabled);
        UpdateAgreement();
        UpdateCounters();
        ShowRows();
        _isProcessingInput = false;
    }

    void ShowRows() {
        if (_isLoading || !_hasEntered)
            return;
        _emptyState->SetActive(_entries.empty());
        const auto squad = GetState<CurrentTeamDerivativeState>().Squad;
        _list->Show<PlayerReleaseScrollItem>(
            static_cast<int>(_order.size()), [this, squad](PlayerReleaseScrollItem& item, int index) {
                const Row row = _entries.at(_order.at(index)).RowAt(_markedAt);
                const bool isChecked = Selection().contains(row.Player->ServerPlayerId());
                item.SetData(row, squad, isChecked, [this, row](bool check) { PlayerSelected(row, check); });
            });
    }

    /// The selected reserve cards, in the order of the players store: the first card of each selected id. Found by
    /// one walk over the reserve for each selection: the list opens with its first card selected, and a table of
    /// thousands of ids would cost that opening more than the walk costs a tick.
    const PlayerList& SelectedCards() const {
        if (!_madeOf || Selection().empty()) {
            _selected = {};
            return _selected.Cards;
        }
        if (_selected.Reserve == _madeOf->Reserve && _selected.Ids == Selection())
            return _selected.Cards;
        _selected = {.Reserve = _madeOf->Reserve, .Ids = Selection()};
        std::set<std::string_view> found;
        for (const Ref<PlayerExpanded>& card : *_selected.Reserve) {
            if (_selected.Ids.contains(card->ServerPlayerId()) && found.insert(card->ServerPlayerId()).second) {
                _selected.Cards.push_back(card);
                if (found.size() == _selected.Ids.size())
                    break;
            }
        }
        return _selected.Cards;
    }

    void UpdateAgreement() const {
        _counter->SetText(std::to_string(Selection().size()) + "/" + std::to_string(MaxSelection));
        _agreement->SetInteractable(!Selection().empty());
        if (Selection().empty()) {
            _agreementText->SetTable(LocalizationTables::MLanguageString).SetKey("$M_PLAYERLIST_RELEASE_POPUP_AGREE_0");
            return;
        }
        const PlayerList& selected = SelectedCards();
        std::string mostValuable;
        BigInteger highest(-1);
        for (const auto& player : selected) {
            const BigInteger price = player->BasePrice() ? player->BasePriceValue() : BigInteger(0);
            if (price > highest) {
                highest = price;
                mostValuable = player->Name;
            }
        }
        _agreementText->SetTable(LocalizationTables::MLanguageString)
            .SetKey("$M_PLAYERLIST_RELEASE_POPUP_AGREE", {mostValuable, std::ssize(Selection())});
    }

    void UpdateCounters() const {
        BigInteger totalPrice(0);
        std::int64_t totalReward = 0;
        for (const auto& player : SelectedCards()) {
            if (!player->IsTimeLimited())
                totalPrice += player->BasePrice() ? player->BasePriceValue() : BigInteger(0);
            totalReward += ReleaseRewardOf(*player);
        }
        _totalPrice->SetValue(totalPrice);
        _totalPrice->SetTextColor(totalPrice > BigInteger(0) ? *_confirmedColor : *_notConfirmedColor);
        _totalReward->SetValue(BigInteger(totalReward));
    }

    void PlayerSelected(const Row& row, bool check) {
        if (_isProcessingInput || (check && Selection().size() >= MaxSelection))
            return;
        _isProcessingInput = true;
        Dispatch(PlayerReleasePopupPlayerItemClickedAction{row.Player});
    }

    void OnConfirmReleaseButton() {
        if (_isProcessingInput)
            return;
        Dispatch(PlayersReleaseConfirmedAction{});
        ClosePopup();
    }

    void ClosePopup() {
        if (_isProcessingInput)
            return;
        _isProcessingInput = true;
        Dispatch(PlayersReleasePopupClosedAction{});
        Close();
    }

    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Node> _emptyState{this, "emptyState"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Toggle> _agreement{this, "agreement"};
    Bound<LocalizedText> _agreementText{this, "agreementText"};
    Bound<Text> _counter{this, "counter"};
    Bound<CurrencyDisplay> _totalPrice{this, "totalPrice"};
    Bound<CurrencyDisplay> _totalReward{this, "totalReward"};
    Bound<Color> _confirmedColor{this, "confirmedColor"};
    Bound<Color> _notConfirmedColor{this, "notConfirmedColor"};
    Bound<PlayerReleaseSorters> _sorters{this, "sorters"};
    /// The cards that the list shows, and their order as places in `_entries`; empty while they are made.
    std::vector<ReleaseEntry> _entries;
    std::vector<std::uint32_t> _order;
    /// The time that the rows' marks follow from.
    DateTime _markedAt;
    struct MadeOf {
        Ref<const PlayerList> Reserve;
        RowsRatedAgainst RatedAgainst;
        /// The places in the reserve of the cards left out as locked.
        std::vector<std::size_t> Locked;

        bool operator==(const MadeOf&) const = default;
    };

    struct Made {
        std::vector<ReleaseEntry> Entries;
        std::vector<std::uint32_t> Order;
        /// Null where the cards are left in their order.
        Comparer SortedBy = nullptr;
    };

    /// What a worker makes the entries from: the cards that the list shows, and whether each has a price, read here
    /// as this thread writes a card's price into its record.
    struct EntriesMadeOf {
        static EntriesMadeOf Of(const MadeOf& madeOf) {
            const PlayerList& reserve = *madeOf.Reserve;
            EntriesMadeOf from{.RatedAgainst = madeOf.RatedAgainst, .Coefficient = ReleaseRewardCoefficient()};
            from.Cards.reserve(reserve.size() - madeOf.Locked.size());
            auto locked = madeOf.Locked.begin();
            for (std::size_t place = 0; place < reserve.size(); ++place) {
                if (locked != madeOf.Locked.end() && *locked == place) {
                    ++locked;
                    continue;
                }
                from.Cards.push_back(reserve[place]);
                from.IsPriced.push_back(reserve[place]->BasePrice().has_value());
            }
            return from;
        }

        /// In the order of the cards. Rating is most of the work, shared with the pool's free threads.
        std::vector<ReleaseEntry> Entries() const {
            std::vector<ReleaseEntry> entries(Cards.size());
            WorkerPool::Shared().ForEachRange(Cards.size(), CardsPerRange, [&](std::size_t first, std::size_t end) {
                for (std::size_t index = first; index < end; ++index) {
                    const Ref<PlayerExpanded>& card = Cards[index];
                    const PlayerPosition position = RatedAgainst.PositionOf(*card);
                    const bool isTimeLimited = TimeLimitedPlayerHandler::IsPlayerTimeLimited(*card);
                    entries[index] =
                        ReleaseEntry::Of(card, position, RatedAgainst.Rules.GetFinalOvrForPosition(*card, position),
                                         isTimeLimited || !IsPriced[index] ? 0 : ReleaseRewardOf(*card, Coefficient));
                }
            });
            return entries;
        }

        /// The entries in `order`, but for the value order, which reads the prices.
        Made Sorted(Comparer order) const {
            Made made{.Entries = Entries(), .Order = std::vector<std::uint32_t>(Cards.size())};
            std::iota(made.Order.begin(), made.Order.end(), std::uint32_t{0});
            if (order != &PlayerValueReverseComparer) {
                SortPlaces(made.Order, made.Entries, order);
                made.SortedBy = order;
            }
            return made;
        }

        PlayerList Cards;
        std::vector<bool> IsPriced;
        RowsRatedAgainst RatedAgainst;
        std::int64_t Coefficient = 0;
    };

    std::uint64_t _makings = 0;
    bool _isLoading = false;
    bool _hasEntered = false;
    std::string _openingCardId;
    bool _isProcessingInput = false;
    std::optional<MadeOf> _madeOf;
    /// The cards of a selection of that reserve.
    struct Selected {
        Ref<const PlayerList> Reserve;
        std::set<std::string> Ids;
        PlayerList Cards;
    };
    mutable Selected _selected;
};
VEXO_SCREEN(PlayerReleasePopup)

/// Asks once more before a valuable card is chosen for release.
class PlayerReleaseConfirmationPopup final : public Core::UI::PopupOf<PlayerReleaseConfirmationPopupConfig> {
    void Start() override {
        const PlayerExpanded& player = *GetConfig()->Player;
        _playerCard->Setup(GetConfig()->Player).Forget();
        _classNameDisplay->SetData(player);
        _reward->SetValue(BigInteger(ReleaseRewardOf(player)));
        _price->SetValue(player.BasePrice() ? player.BasePriceValue() : BigInteger(0));
        _description->SetTable(LocalizationTables::MLanguageString)
            .SetKey("$M_PLAYERLIST_RELEASE_RECONFIRM_DESC", {player.Name});
        _confirmButton->OnClick([this] { Answer(true); });
        _cancelButton->OnClick([this] { Answer(false); });
        _closeButton->OnClick([this] { Answer(false); });
    }

    void OnAndroidBackButton() override { Answer(false); }

    void Answer(bool isConfirmed) {
        if (_hasAnswered)
            return;
        _hasAnswered = true;
        Result result;
        result.Confirmed = isConfirmed;
        Close(result);
    }

    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "classNameDisplay"};
    Bound<CurrencyDisplay> _reward{this, "reward"};
    Bound<CurrencyDisplay> _price{this, "price"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    bool _hasAnswered = false;
};
VEXO_SCREEN(PlayerReleaseConfirmationPopup)

} // namespace VEXO::Game::UI
