#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Popup.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/Crafting/CraftingActions.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabs.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/CommonComponents/SortingTabs.h"
#include "Game/UI/Crafting/HalfPopups/CraftingTargetPlayerListItem.h"
#include "Game/UI/Lists/SortedOnWorker.h"
#include "Game/UI/Players/OwnTeamOvr.h"
#include "Server/EventRecords.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Game::UI {
namespace {

/// What the materials' candidates are found from, all of it the finder's own: the list of cards, which is never
/// changed, and the preparation's table of points, made once.
struct CandidateSources {
    Ref<const PlayerList> Cards;
    Ref<Server::StaticBOUND_PLAYER_INFO> BoundInfo;
    std::optional<std::string> TargetPlayerServerPlayerId;
    Ref<const CraftingMaterialPoints> MaterialPoints;
    /// Sorted by their points in this direction, when the list's default order is the one in use.
    std::optional<bool> ByPointsAscending;
};

struct FoundCandidates {
    /// In the order of the cards.
    PlayerList Cards;
    /// The points of each candidate, in its order: the default order's keys.
    std::vector<double> Points;
    /// Whether every candidate is in the table of points.
    bool HasAllPoints = true;
    /// In the default order, when it was asked for.
    PlayerList Sorted;
};

FoundCandidates FindCandidates(const CandidateSources& sources) {
    FoundCandidates found;
    found.Cards = PlayerCraftingHandler::GetPlayersAvailableForCrafting(*sources.Cards, CraftingType::Material,
                                                                        sources.BoundInfo);
    std::erase_if(found.Cards, [&](const Ref<PlayerExpanded>& card) {
        return !PlayerCraftingHandler::IsMaterialablePlayer(*card, sources.TargetPlayerServerPlayerId);
    });
    found.Points.reserve(found.Cards.size());
    for (const auto& card : found.Cards) {
        const double* points = sources.MaterialPoints->Find(card->ServerPlayerId());
        found.HasAllPoints = found.HasAllPoints && points;
        found.Points.push_back(points ? *points : 0);
    }
    if (sources.ByPointsAscending)
        found.Sorted = PlayerOrdering(found.Cards).ThenByKeys(found.Points, *sources.ByPointsAscending).ToList();
    return found;
}

} // namespace

/// A row of bars, as many lit as a share of the chance fills.
class PlayerCraftingBoostBar final : public Core::UI::ComponentEx {
public:
    void SetAmountOfDisplayedBars(float craftProbability) const {
        const auto lit =
            static_cast<std::size_t>(std::floor(static_cast<float>(_fillBarImages->size()) * craftProbability));
        for (std::size_t bar = 0; bar < _fillBarImages->size(); ++bar)
            _fillBarImages->at(bar).Set("active", bar < lit);
    }

private:
    Bound<std::vector<Node>> _fillBarImages{this, "fillBarImages"};
};
VEXO_COMPONENT(PlayerCraftingBoostBar)

/// A card that may be spent on the target: its share of the requirement, whether it is chosen, and a way to buy
/// another copy of it.
class CraftingTargetMaterialPlayerListItem final : public CraftingTargetPlayerListItem {
public:
    void SetData(int index, const Ref<PlayerExpanded>& playerExpanded, const Ref<TeamSquadData>& teamSquadData,
                 bool isCurrentlySelected, std::function<void()> onListItemClicked, bool isCheckboxEnabled,
                 bool isCheckboxChecked, float playerMaterialPoints, bool isSelectedAsTargetPlayer,
                 bool isNotBpProtectedSameSpid, bool isAvailableDueToLvl) {
        Index = index;
        _isCheckboxEnabled = isCheckboxEnabled;
        _isCheckboxChecked = isCheckboxChecked;
        _materialPoints = playerMaterialPoints;
        _isSelectedAsTargetPlayer = isSelectedAsTargetPlayer;
        _isNotBpProtectedSameSpid = isNotBpProtectedSameSpid;
        _isAvailableDueToLvl = isAvailableDueToLvl;
        _purchaseButton->SetOnClick([playerExpanded] {
            Dispatch(TransferMarketBuyPopUpRequestedAction{
                playerExpanded, std::max<std::int64_t>(playerExpanded->Grade(), 1), TransferOrderSource::Crafting});
        });
        CraftingTargetPlayerListItem::SetData(playerExpanded, teamSquadData, isCurrentlySelected,
                                              isSelectedAsTargetPlayer, std::move(onListItemClicked));
        _itemButton->SetInteractable(isNotBpProtectedSameSpid);
    }

    void UpdatePlayerView() override {
        CraftingTargetPlayerListItem::UpdatePlayerView();
        const bool lockFeature = IsFeatureOn(FeatureSetConstants::FeatureSetIdPlayerLock);
        const bool usable = !(lockFeature && IsLocked()) && !_isSelectedAsTargetPlayer && _isAvailableDueToLvl &&
                            _isNotBpProtectedSameSpid;
        _checkbox->SetIsOnWithoutNotify(_isCheckboxChecked);
        _checkbox->SetActive(_isCheckboxEnabled && usable);
        _boostBar->SetAmountOfDisplayedBars(_materialPoints);
        _pointsText->SetText(_materialPoints > 0
                                 ? "+" + std::to_string(static_cast<int>(std::floor(_materialPoints * 100))) + "%"
                                 : "-");
        _purchaseButton->SetActive(IsCurrentlySelected);
        _priceBlock->SetActive(!IsCurrentlySelected);
        _lockButton->SetActive(lockFeature && !_isSelectedAsTargetPlayer && IsCurrentlySelected);
        _lockButton->SetInteractable(!_isCheckboxChecked);
        _lockButtonIcon->SetColor(_isCheckboxChecked ? *_activeLockButtonIconColor : *_inactiveLockButtonIconColor);
        GetNode().Set("checked", _isCheckboxChecked);
        UpdateTransparentElements(usable || IsCurrentlySelected);
        UpdateSelectedColors(IsCurrentlySelected);
    }

private:
    Bound<Toggle> _checkbox{this, "checkbox"};
    Bound<PlayerCraftingBoostBar> _boostBar{this, "boostBar"};
    Bound<Text> _pointsText{this, "pointsText"};
    Bound<Button> _purchaseButton{this, "purchaseButton"};
    Bound<Node> _priceBlock{this, "priceBlock"};
    Bound<Color> _activeLockButtonIconColor{this, "activeLockButtonIconColor"};
    Bound<Color> _inactiveLockButtonIconColor{this, "inactiveLockButtonIconColor"};
    float _materialPoints = 0;
    bool _isCheckboxEnabled = false;
    bool _isCheckboxChecked = false;
    bool _isSelectedAsTargetPlayer = false;
    bool _isAvailableDueToLvl = false;
    bool _isNotBpProtectedSameSpid = false;
};
VEXO_COMPONENT(CraftingTargetMaterialPlayerListItem)

/// The cards that may be spent on the target. On the Owned tab a tap adds a card to the materials or takes it out;
/// the choice lives in the preparation, which the flow checks. The preparation screen stays shifted aside while the
/// popup is open.
class CraftingMaterialPlayerHalfPopup final : public Core::UI::HalfPopupOf<CraftingMaterialPlayerHalfPopupConfig> {
    static constexpr int SortingTypeCount = static_cast<int>(PlayerSortingHandler::SortingType::Lock) + 1;
    static constexpr std::size_t MostMaterials = 5;

    /// What the rows show of the preparation besides the points, and the row tapped last.
    struct PreparationChoice {
        CraftingMaterialList MaterialPlayersInformation;
        Ref<PlayerExpanded> TargetPlayer;
        std::optional<std::int64_t> TargetPlayerSpid;
        std::optional<std::string> TargetPlayerServerPlayerId;
        double RequirementPoints = -1;
        double SumOfCurrentMaterialPoints = 0;
        /// Read again by each row as it is bound; kept to tell whether the rows in sight must be bound again.
        std::optional<BpProtectionInfo> BpProtection;
        Ref<Server::EventInstance> BoostingEvent;
        std::optional<std::string> SelectedPlayerServerPlayerId;
        bool operator==(const PreparationChoice&) const = default;
    };

    /// What the rows share.
    struct CraftingMaterialPlayersData {
        PreparationChoice Choice;
        /// The preparation's table of points, as it stands for these candidates, and whether every candidate is in it.
        Ref<const CraftingMaterialPoints> MaterialPoints;
        bool HasAllPoints = true;
        Ref<TeamSquadData> TeamSquadData;
    };

    void Start() override {
        const auto& links = GetState<StaticDataState>().ContentsProbLink.Get();
        const std::string* link = links ? links->TryGet("CRAFT") : nullptr;
        _probabilityNoticeLink->SetActive(link && !link->empty());
        if (link && !link->empty())
            _probabilityNoticeLink->SetLink(*link);

        _confirmButton->OnClick([this] { ClosePopup(); });
        for (int index = 0; index < SortingTypeCount; ++index)
            _sortingTab->SetUpSortingButton(index, [this] { RebuildOwnedList(); });
        _lockSortingButton->SetActive(IsFeatureOn(FeatureSetConstants::FeatureSetIdPlayerLock));

        _buyTabs.Start({.Search = [this] { SearchMarket(); },
                        .OnReceived =
                            [this](const Ref<PlayerExpanded>& card) {
                                if (card)
                                    OnPurchased();
                            },
                        .OnBulkReceived = [this] { OnPurchased(); }});
        SetUpBuyFilter().Forget();
        Dispatch(CraftingPreparationScreenShiftChangedAction{true});
        Dispatch(CraftingMaterialPointUpdateAction{});
        Subscribe<PlayersState, CurrentTeamDerivativeState>(&CraftingMaterialPlayerHalfPopup::RefreshCandidates);
        Subscribe<CraftingPreparationState>(&CraftingMaterialPlayerHalfPopup::OnPreparationChanged);
        Subscribe<AgentPlayerSelectPopupState>([this] { _buyTabs.OnFilterStateChanged(); });
    }

    /// The buy filter starts at the target's own rating.
    Task<> SetUpBuyFilter() {
        const auto limits =
            co_await Core::UI::WithLoadingOverlay(Core::ServiceLocator::Get<PlayerSearchFilterLimits>().GetMinMaxOVR(
                GetState<StaticDataState>().PlayerCraftReward, GetState<LivePerformanceState>().IsLpTableReady));
        const auto card = TargetCard();
        std::optional<int> ovr;
        if (card)
            ovr = Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(*card,
                                                                                          card->PreferredPosition1());
        _buyTabs.SetUpFilter({.Classes = std::nullopt,
                              .MinGrade = 1,
                              .MaxGrade = GetState<StaticDataState>().MaxGrade(),
                              .MinOvr = ovr.value_or(limits.Min),
                              .MaxOvr = ovr.value_or(limits.Max),
                              .MinOvrLimit = limits.Min,
                              .MaxOvrLimit = limits.Max},
                             nullptr);
    }

    /// Crafting's search with the player-select state's filter, its limits standing in for bounds not chosen.
    void SearchMarket() const {
        const auto& state = GetState<AgentPlayerSelectPopupState>();
        Dispatch(
            CraftingPrepareFilteredPlayersAction{.ClassIds = state.ClassList().value_or(std::vector<std::int64_t>{}),
                                                 .MinGrade = state.MinGrade,
                                                 .MaxGrade = state.MaxGrade,
                                                 .MinOvr = state.MinOvrOrLimit(),
                                                 .MaxOvr = state.MaxOvrOrLimit()});
    }

    void OnDestroy() override {
        HalfPopupOf::OnDestroy();
        Dispatch(PlayerSelectPopupClearDataAction{});
    }

    /// Bought cards join the materials' candidates, whose points are then computed.
    void OnPurchased() {
        Dispatch(CraftingMaterialPointUpdateAction{});
        _buyTabs.SwitchToOwned();
    }

    void ClosePopup() override {
        if (Screens().IsNavigating() || Screens().GetTopScreenName() != Config::PopupName)
            return;
        Dispatch(CraftingPreparationScreenShiftChangedAction{false});
        Close();
    }

    Ref<PlayerExpanded> TargetCard() const {
        const auto& target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
        return target ? FindPlayer(GetState<PlayersState>().Cards(), *target) : nullptr;
    }

    /// The candidates and their order change only with the cards, the squad, the target and its table of points: they
    /// are worked out once for each change, on a worker, while the list shows its loading state, and a sorting button
    /// only orders them again.
    void RefreshCandidates() {
        const auto squad = GetState<CurrentTeamDerivativeState>().Squad;
        if (!squad)
            return;
        const auto& state = GetState<CraftingPreparationState>();
        _currentCraftingData = CraftingMaterialPlayersData{
            .Choice = ChoiceOf(*state.MaterialPoints), .MaterialPoints = state.MaterialPoints, .TeamSquadData = squad};
        const PlayerSortingHandler::SortKey order = CurrentOrder();
        FindCandidatesOnWorker({.Cards = GetState<PlayersState>().ExpandedPlayers.Get(),
                                .BoundInfo = GetState<StaticDataState>().BoundPlayerInfo,
                                .TargetPlayerServerPlayerId = state.TargetPlayerServerPlayerId,
                                .MaterialPoints = state.MaterialPoints,
                                .ByPointsAscending = order.Type == PlayerSortingHandler::SortingType::Default
                                                         ? std::optional(order.Ascending)
                                                         : std::nullopt})
            .Forget();
    }

    /// A change that comes before the answer asks again, and only the latest answer is shown.
    Task<> FindCandidatesOnWorker(CandidateSources sources) {
        const auto asking =
            _finding.Ask(sources.ByPointsAscending
                             ? std::optional(PlayerSortingHandler::SortKey{PlayerSortingHandler::SortingType::Default,
                                                                           *sources.ByPointsAscending})
                             : std::nullopt);
        _list->ShowLoading();
        FoundCandidates found =
            co_await RunOnWorker([sources = std::move(sources)] { return FindCandidates(sources); });
        if (!_currentCraftingData || !_finding.Take(asking))
            co_return;
        _candidates = std::move(found.Cards);
        _candidatePoints = std::move(found.Points);
        _currentCraftingData->HasAllPoints = found.HasAllPoints;
        // The order may have been changed meanwhile.
        if (asking.IsSortedAs(CurrentOrder())) {
            _displayedPlayers = std::move(found.Sorted);
            ShowRows();
        } else {
            RebuildOwnedList();
        }
    }

    PlayerSortingHandler::SortKey CurrentOrder() const {
        return {static_cast<PlayerSortingHandler::SortingType>(_sortingTab->CurrentlySelectedSortingButtonIndex()),
                _sortingTab->CurrentSortingOrder() == SortingOrder::Ascending};
    }

    /// A change of the target or of its points changes the candidates; any other change of the preparation (a card
    /// chosen or let go, a protection, a tapped card refused) changes only what the rows in sight show, and a change of
    /// none of it (the screen shifted) changes nothing here.
    void OnPreparationChanged() {
        const auto& state = GetState<CraftingPreparationState>();
        if (!_currentCraftingData || state.MaterialPoints != _currentCraftingData->MaterialPoints ||
            state.TargetPlayerServerPlayerId != _currentCraftingData->Choice.TargetPlayerServerPlayerId) {
            RefreshCandidates();
            return;
        }
        PreparationChoice choice = ChoiceOf(*_currentCraftingData->MaterialPoints);
        if (choice == _currentCraftingData->Choice)
            return;
        _currentCraftingData->Choice = std::move(choice);
        if (!_finding.IsWaiting() && _currentCraftingData->HasAllPoints)
            _list->Refresh();
    }

    PreparationChoice ChoiceOf(const CraftingMaterialPoints& points) const {
        const auto& state = GetState<CraftingPreparationState>();
        PreparationChoice choice{.MaterialPlayersInformation = state.MaterialPlayersInformation,
                                 .TargetPlayer = TargetCard(),
                                 .TargetPlayerSpid = state.TargetPlayerSpid,
                                 .TargetPlayerServerPlayerId = state.TargetPlayerServerPlayerId,
                                 .RequirementPoints = state.RequirementPoints,
                                 .BpProtection = state.BpProtectionInfo,
                                 .BoostingEvent = GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent,
                                 .SelectedPlayerServerPlayerId = _currentlySelectedPlayerServerPlayerId};
        for (const auto& material : choice.MaterialPlayersInformation)
            choice.SumOfCurrentMaterialPoints += points.PointsOr0(material.ServerId);
        return choice;
    }

    void RebuildOwnedList() {
        if (!_currentCraftingData || _finding.IsWaiting())
            return;
        const auto& clock = GetStore<SyncTimeState::Store>();
        const PlayerSortingHandler::DisplayedOvr ovr = OwnTeamOvr(1);
        _displayedPlayers = PlayerSortingHandler::GetSortedPlayers(
            CurrentOrder(), _candidates, ovr, clock.IsReady() ? clock.SynchronizedDate() : DateTime{},
            [this](PlayerList players, bool ascending) {
                // The candidates themselves, in their order.
                return PlayerOrdering(std::move(players)).ThenByKeys(_candidatePoints, ascending);
            });
        ShowRows();
    }

    /// Rows are made only for the cards in sight.
    void ShowRows() {
        // A partly computed table of points draws no rows.
        if (!_currentCraftingData->HasAllPoints)
            return;
        _list->Show<CraftingTargetMaterialPlayerListItem>(
            static_cast<int>(_displayedPlayers.size()),
            [this](CraftingTargetMaterialPlayerListItem& item, int index) { CreateItem(item, index); });
    }

    void CreateItem(CraftingTargetMaterialPlayerListItem& item, int index) {
        const auto& data = *_currentCraftingData;
        const PreparationChoice& choice = data.Choice;
        const auto card = _displayedPlayers.at(index);
        const std::string id = card->ServerPlayerId();
        const bool chosen = std::ranges::any_of(choice.MaterialPlayersInformation,
                                                [&](const CraftingMaterialPair& pair) { return pair.ServerId == id; });
        const double points = data.MaterialPoints->PointsOr0(id);
        const double fraction = choice.RequirementPoints > 0 ? points / choice.RequirementPoints : 0;
        double boostedSum = choice.SumOfCurrentMaterialPoints;
        if (const auto& event = GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent) {
            const auto& boost = event->Meta ? event->Meta->CraftBoost : nullptr;
            boostedSum += boostedSum * static_cast<double>(boost ? boost->BoostRate : 0) / 100;
        }
        const bool room =
            choice.RequirementPoints > boostedSum && choice.MaterialPlayersInformation.size() < MostMaterials;
        const auto& protection = GetState<CraftingPreparationState>().BpProtectionInfo;
        const bool bpProtected = protection && protection->ProtectionPercentage > 0;
        const bool isNotBpProtectedSameSpid = !(bpProtected && card->SpId() == choice.TargetPlayerSpid);
        const auto& target = choice.TargetPlayer;
        const bool isAvailableDueToLvl = !target || PlayerCraftingHandler::IsMaterialPlayerCanBeUsed(*target, *card);
        item.SetData(
            index, card, data.TeamSquadData, id == _currentlySelectedPlayerServerPlayerId,
            [this, card] { OnOwnedRowClicked(card); }, chosen || room, chosen, static_cast<float>(fraction),
            id == choice.TargetPlayerServerPlayerId, isNotBpProtectedSameSpid, isAvailableDueToLvl);
    }

    void OnOwnedRowClicked(const Ref<PlayerExpanded>& card) {
        if (!_currentCraftingData || !_currentCraftingData->Choice.TargetPlayerServerPlayerId)
            return;
        _currentlySelectedPlayerServerPlayerId = card->ServerPlayerId();
        const auto target = TargetCard();
        if (target && PlayerCraftingHandler::IsMaterialPlayerCanBeUsed(*target, *card))
            Dispatch(CraftingMaterialPlayerSelectedAction{card->ServerPlayerId()});
        else
            RebuildOwnedList();
    }

    Bound<SortingTab> _sortingTab{this, "sortingTab"};
    Bound<Node> _lockSortingButton{this, "lockSortingButton"};
    Bound<LinkButton> _probabilityNoticeLink{this, "probabilityNoticeLink"};
    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    AgentPlayerSelectTabs _buyTabs{this,
                                   {.OwnedButton = "ownedTabButton",
                                    .BuyButton = "buyTabButton",
                                    .BulkPurchaseButton = "bulkPurchaseButton",
                                    .OwnedTab = "ownedTab",
                                    .BuyTab = "buyTab",
                                    .BulkPurchaseTab = "bulkPurchaseTab"}};
    std::optional<CraftingMaterialPlayersData> _currentCraftingData;
    std::optional<std::string> _currentlySelectedPlayerServerPlayerId;
    SortedOnWorker<PlayerSortingHandler::SortKey> _finding;
    PlayerList _candidates;
    /// The points of each candidate, in its order: the default order's keys.
    std::vector<double> _candidatePoints;
    PlayerList _displayedPlayers;
};
VEXO_COMPONENT(CraftingMaterialPlayerHalfPopup)
VEXO_SCREEN_OF(MaterialPlayersCraftingSelectionHalfPopup, true, "MaterialPlayersCraftingSelectionHalfPopup")

} // namespace VEXO::Game::UI
