#pragma once

#include "Engine/Base/ObjectPool.h"
#include "Game/Players/PlayerInfoOverrides.h"
#include "Game/Teams/TeamModel.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Lists/SortedOnWorker.h"
#include "Game/UI/PlayerManagement/PlayerManagementScrollItemContent.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

class PlayerManagementSorters;

/// One card of a player list. On the selected row it also offers what may be done with the card; a button that the
/// template leaves out is not offered.
class PlayerManagementScrollItem final : public TeamSquadPlayerDataSynchronizer, public IScrollItem {
public:
    using Clicked = std::function<void(int index)>;

    /// In the tutorial the row takes no taps and keeps its marks.
    void SetData(int index, const PlayerManagementScrollItemContent& row, Ref<TeamSquadData> squad, Clicked onClicked,
                 std::optional<PlayerInfoOverrides> overrides, bool tutorialMode = false);
    void SetButtons();
    void OnRelease() override;

    const PlayerManagementScrollItemContent& Content() const { return _content; }
    /// Either may be empty.
    Sequence SwapAnimation() const { return *_swapAnimation; }
    Sequence PostSwapAnimation() const { return *_postSwapAnimation; }

private:
    void OnCreate() override;
    void OpenAdditionalInformation() const;
    static void ShowLockedSellNotice();

    Bound<Button> _button{this, "rowButton"};
    Bound<Node> _salaryWarning{this, "salaryWarning"};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay", IfPresent};
    Bound<bool> _alwaysShowButtons{this, "alwaysShowButtons", false};
    Bound<Button> _infoButton{this, "infoButton", IfPresent};
    Bound<Button> _compareButton{this, "compareButton", IfPresent};
    Bound<Button> _lockButton{this, "lockButton", IfPresent};
    Bound<Image> _lockButtonIcon{this, "lockButtonIcon", IfPresent};
    Bound<Button> _sellButton{this, "sellButton", IfPresent};
    Bound<Button> _lockedSellButton{this, "lockedSellButton", IfPresent};
    Bound<Button> _buyButton{this, "buyButton", IfPresent};
    Bound<Button> _releaseButton{this, "releaseButton", IfPresent};
    Bound<Button> _swapButton{this, "swapButton", IfPresent};
    Bound<Button> _craftButton{this, "craftButton", IfPresent};
    Bound<Button> _registerButton{this, "registerButton", IfPresent};
    Bound<Button> _unregisterButton{this, "unregisterButton", IfPresent};
    Bound<Button> _playerAdditionalInfoButton{this, "playerAdditionalInfoButton", IfPresent};
    Bound<Sequence> _swapAnimation{this, "swapAnimation", IfPresent};
    Bound<Sequence> _postSwapAnimation{this, "postSwapAnimation", IfPresent};

    Ref<TeamSquadData> _squadData;
    std::optional<PlayerInfoOverrides> _currentPlayerOverrideData;
    PlayerManagementScrollItemContent _content;
    Clicked _onClicked;
};

using PlayerRowPool = ObjectPool<Handle<PlayerManagementScrollItem>>;

/// Rows made from the template wait inactive under `parent`; a returned row forgets its click. The spares, rows of
/// the template built with the layout, wait in the pool from the start.
std::shared_ptr<PlayerRowPool> MakePlayerRowPool(Template rowTemplate, Node parent,
                                                 const std::vector<Handle<PlayerManagementScrollItem>>& spares = {});

/// The rows of a list of the user's cards, by card id in the list's order.
using PlayerRowMap = OrderedMap<std::string, PlayerManagementScrollItemContent>;
/// Each card at its place in the squad, rated as the squad shows it with the simulated team-colour boosts.
PlayerRowMap MakePlayerRows(const PlayerList& cards, const Ref<TeamSquadData>& squad,
                            const Ref<SimulatedTeamColorBoostData>& teamColorBoosts, DateTime now);
PlayerRows RowsOf(const PlayerRowMap& map);
/// The order of a list's rows, to sort by on a worker, and which one it is.
using PlayerRowOrder = SortersGroup<PlayerManagementScrollItemContent>::Order;
using PlayerRowOrderInUse = SortersGroup<PlayerManagementScrollItemContent>::InUse;
/// Rows for a tab to show, in its order, as a worker makes them: with a copy for the tab's salary marks and each row's
/// status in the squad, which the marks read.
struct PlayerRowsToShow {
    PlayerRows InOrder;
    PlayerRows ToMark;
    std::vector<PlayerStatus> Statuses;
};
/// The rows of a list of cards as a worker makes them for a tab: by card id, and to show in the tab's order.
struct SortedPlayerRows {
    PlayerRowMap ById;
    PlayerRowsToShow Shown;
};
/// Each card's base price, read where the store writes them, for a worker to sort by.
std::vector<BigInteger> BasePricesOf(const PlayerList& cards);

/// What the rows of a list of the user's cards are made of, copied so that a worker can make them: the list, which is
/// never changed, the squad's cards and slots, the rating tables and the simulated boosts.
struct PlayerRowsMadeOf {
    static PlayerRowsMadeOf Of(Ref<const PlayerList> cards, const Ref<TeamSquadData>& squad,
                               const Ref<SimulatedTeamColorBoostData>& teamColorBoosts);
    /// The rows of `MakePlayerRows`, but for the marks that follow from the time (`MarkAt`).
    PlayerRowMap Unmarked() const;
    /// The rows of `MakePlayerRows` at `now`, in `order` too, so that a worker can make them: the store writes the
    /// base prices into the cards' records, so they are read beforehand (`BasePricesOf`), while a change of anything
    /// else that the rows read replaces the record.
    SortedPlayerRows Sorted(DateTime now, const std::vector<BigInteger>& basePrices, const PlayerRowOrder& order) const;
    /// The same of rows made of it before, whose marks are renewed.
    SortedPlayerRows Sorted(PlayerRowMap unmarked, DateTime now, const std::vector<BigInteger>& basePrices,
                            const PlayerRowOrder& order) const;
    /// The row's status as a tab with the same squad finds it.
    PlayerStatus StatusOf(const PlayerManagementScrollItemContent& row) const;

    Ref<const PlayerList> Cards;
    RowsRatedAgainst RatedAgainst;
    Ref<SimulatedTeamColorBoostData> Boosts;
};

/// The rows of one list of the user's cards, made again only when what places or rates them has changed: another
/// list of cards, other cards or slots in the squad, other simulated boosts or other rating tables. Otherwise only the
/// marks that follow from the time are renewed, so that showing a tab of thousands of cards again rates none of them.
class RememberedPlayerRows {
public:
    /// The same rows as `MakePlayerRows` would make now.
    const PlayerRowMap& Of(const Ref<const PlayerList>& cards, const Ref<TeamSquadData>& squad,
                           const Ref<SimulatedTeamColorBoostData>& teamColorBoosts, DateTime now);
    /// The rows kept for what `madeOf` holds, their marks renewed; none when they must be made again.
    const PlayerRowMap* Kept(const PlayerRowsMadeOf& madeOf, DateTime now);
    /// The rows kept for what `madeOf` holds, as they are, for a worker to copy and mark; none when they must be made
    /// again. Marking them here later renews a copy.
    std::shared_ptr<const PlayerRowMap> Lent(const PlayerRowsMadeOf& madeOf);
    /// The rows last kept, as they are, for a tab to hold without a copy of its own. Marking them here later renews a
    /// copy, so the tab's stay as they were given.
    std::shared_ptr<const PlayerRowMap> Shared();
    /// Keeps rows made and marked elsewhere of `madeOf`.
    const PlayerRowMap& Keep(const PlayerRowsMadeOf& madeOf, PlayerRowMap rows);
    const PlayerRowMap& Last() const { return *_rows; }
    /// How many times it has made its rows afresh.
    int Made() const { return _made; }

private:
    struct Inputs {
        Ref<const PlayerList> Cards;
        Ref<SimulatedTeamColorBoostData> Boosts;
        RowsRatedAgainst RatedAgainst;

        bool operator==(const Inputs&) const = default;
    };
    static Inputs InputsOf(const PlayerRowsMadeOf& madeOf);

    std::optional<Inputs> _inputs;
    std::shared_ptr<PlayerRowMap> _rows = std::make_shared<PlayerRowMap>();
    /// A worker may be reading `_rows`.
    bool _isLent = false;
    int _made = 0;
};
/// The card's row in the squad's list or else in the reserve's; none when neither holds it.
const PlayerManagementScrollItemContent* RowOfCard(const PlayerRowMap& registered, const PlayerRowMap& reserve,
                                                   const PlayerExpanded& card);
/// "(<value in colour>/<limit>)" for the counter of a list's tab.
std::string CounterMarkup(Color color, std::int64_t value, std::int64_t limit);

/// One scrolling list of the user's cards, sorted by its sorters, with a taller row and buttons for the selected
/// card. While a card is focused for a swap or a comparison, that card stands above a filtered list and the next row
/// tapped is handed to the screen, after the row's swap animation when swapping.
class PlayerManagementTab final : public Core::UI::ComponentEx {
public:
    using Filter = std::function<PlayerRows(const PlayerRows&)>;
    using Picked = std::function<void(const Ref<PlayerExpanded>&)>;

    /// Without a pool the tab makes its own.
    void Initialize(std::shared_ptr<PlayerRowPool> sharedPool = {});
    /// Rows given while the tab is closed are shown when it opens; rows already in the order `sortedAs` are not sorted
    /// again while it stays in use.
    void OnPlayersUpdate(PlayerRows rows, bool refreshScroll,
                         std::optional<PlayerRowOrderInUse> sortedAs = std::nullopt);
    /// The same of rows that the list's owner keeps by card id, held with it rather than copied: a reserve of thousands
    /// is then held once for the list besides the rows shown.
    void OnPlayersUpdate(std::shared_ptr<const PlayerRowMap> rows, bool refreshScroll);
    /// The same of rows that a worker made, shown at once.
    void OnPlayersUpdate(PlayerRowsToShow rows, std::optional<PlayerRowOrderInUse> sortedAs);
    /// Rows that a worker makes in the order in use meanwhile: until they are given the tab holds none and, when
    /// open, shows its loading state, and an order tapped meanwhile sorts them again once they are in. Rows that only
    /// take new marks (`remarking`) leave those that the tab holds in view until they come.
    struct RowsAsked {
        SortedOnWorker<PlayerRowOrderInUse>::Asking Asking;
        PlayerRowOrder Order;
    };
    RowsAsked AskRows(bool remarking = false);
    /// Whether the rows are those asked for last, which are then to be given.
    bool TakesRows(const RowsAsked& asked);
    /// Whether the tab holds the rows last asked for, their marks as they would be made at `now`.
    bool HoldsRowsMarkedAsAt(DateTime now) const;
    void SetOpened(bool opened);
    bool IsOpened() const;
    /// With the salary of the squad's starters, which the list's owner works out once for both of its tabs.
    void OnTeamSquadDataChanged(Ref<TeamSquadData> squad, std::int64_t teamSalary) {
        _squadData = std::move(squad);
        _teamSalary = teamSalary;
    }

    void FocusPlayer(const PlayerManagementScrollItemContent& row, const Sprite& icon, Filter filter,
                     std::function<void()> onCancel, Picked onOtherPlayerSelected,
                     std::optional<PlayerInfoOverrides> overrides);
    void UnfocusPlayer();
    bool IsFocused() const { return _focusedPlayer.has_value(); }

    /// Selects the selected card again, wherever it now stands.
    void RefreshSelectedPlayer();
    /// Shows the rows that it holds as a list shown afresh, none selected, when it is open.
    void ShowAfresh();
    int IndexOf(const std::string& serverPlayerId) const;
    Task<> PlayAnimationAfterSwap(std::string serverPlayerId);

    float ScrollPosition() const { return _scroll->GetPosition(); }
    /// Also for a tab that is closed: it opens there.
    void ScrollTo(float distance);
    const PlayerRows& FilteredPlayersData() const { return _filteredPlayersData; }
    std::string SelectedPlayerId() const { return _selectedPlayerId.value_or(std::string()); }

    /// In the fantasy team, a substitute was selected for whom no starter of his kind can make room under the cap.
    Event<Ref<PlayerExpanded>> SelectedSubstituteThatCannotReplaceAnyone;
    Event<> DeselectedPlayer;

private:
    void OnDestroy() override;
    void SetRows(PlayerRowsToShow rows, bool refreshScroll, std::optional<PlayerRowOrderInUse> sortedAs,
                 std::shared_ptr<const PlayerRowMap> shared = {});
    /// Shows the rows last given again, through the focus's filter when there is one.
    void ShowGivenRows();
    void SetupSorters();
    void DisplayPlayers();
    /// Sorts the shown rows unless they are in the order in use already.
    void SortRows();
    void PlayerSelected(int index);
    void DeselectPlayer();
    void HandleWarningTip(int index);
    void UpdateScroll();
    void GoToPlayer(int index) const;
    void CenterOnPlayer(int index) const;
    std::vector<float> GetItemSizes() const;
    /// The rows' cards that are on the pitch.
    PlayerList StartersIn(const PlayerRows& rows) const;
    bool WillAllSwapsBeOverSalaryCap(const PlayerManagementScrollItemContent& row, const PlayerList& starters,
                                     std::int64_t salary) const;
    PlayerStatus StatusOf(const PlayerManagementScrollItemContent& row) const;
    Task<> PlayAnimationAndInvokeSwap(int index);
    Handle<PlayerManagementScrollItem> GetScrollItem(int index) const;
    BaseAdaptiveScroll::Item CreateItem(int index);
    void ReleaseItem(const BaseAdaptiveScroll::Item& item);
    std::optional<PlayerInfoOverrides> OverridesFor(const PlayerManagementScrollItemContent& row) const;
    void RevealRows(bool playOnce) const;

    Bound<Node> _canvas{this, "canvas"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Template> _itemTemplate{this, "rowTemplate"};
    Bound<Template> _selectedItemTemplate{this, "selectedRowTemplate"};
    Bound<Node> _poolParent{this, "poolParent"};
    Bound<float> _itemSize{this, "itemSize", 160};
    Bound<float> _selectedItemSize{this, "selectedItemSize", 250};
    Bound<PlayerManagementSorters> _sorters{this, "sorters"};
    Bound<PlayerManagementScrollItem> _focusedPlayerObject{this, "focusedPlayerObject"};
    Bound<Node> _focusedPlayerPanel{this, "focusedPlayerPanel"};
    Bound<Image> _focusedPlayerIcon{this, "focusedPlayerIcon"};
    Bound<Button> _focusedPlayerCancelButton{this, "focusedPlayerCancelButton"};
    Bound<TimeSpan> _delayBetweenAnimatingPlayersIn{this, "delayBetweenAnimatingPlayersIn", 30_ms};
    Bound<TimeSpan> _firstItemDelay{this, "firstItemDelay", 300_ms};

    /// The rows as given, unless they are shared with the list's owner (`_sharedRows`).
    PlayerRows _originalPlayersData;
    std::shared_ptr<const PlayerRowMap> _sharedRows;
    PlayerRows _filteredPlayersData;
    std::shared_ptr<PlayerRowPool> _itemsPool;
    bool _poolIsShared = false;
    Handle<PlayerManagementScrollItem> _selectedItemInstance;
    /// Empty for no selection; none right after opening.
    std::optional<std::string> _selectedPlayerId;
    Ref<TeamSquadData> _squadData;
    std::int64_t _teamSalary = 0;
    bool _isOpened = false;
    bool _isLoading = false;
    SortedOnWorker<PlayerRowOrderInUse> _rowsAsked;
    /// The order that the shown rows are in, when known.
    std::optional<PlayerRowOrderInUse> _rowsSortedAs;
    float _restorePosition = 0;
    Ref<SimulatedTeamColorBoostData> _simulatedTeamColorBoosts;

    std::optional<PlayerManagementScrollItemContent> _focusedPlayer;
    Picked _onOtherPlayerSelected;
    Filter _focusFilter;
    bool _swapAnimationInProgress = false;
};

} // namespace VEXO::Game::UI
