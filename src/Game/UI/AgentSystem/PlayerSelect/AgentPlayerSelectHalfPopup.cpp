/*
 * Lets the user settle on one card for one slot of a request and closes with that card as the
 * result. Start hands the config to the owned tab and the callbacks to the shared tabs, then loads
 * the OVR limits in a task of its own; the tabs ask for no search until that task has set up the
 * filter. Later changes of the popup state go to the tabs, which call back here when a search is
 * due. The owned tab works apart from this: it builds its list from the players and agent states
 * and skips an update whose inputs equal the last ones.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Popup.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabs.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

using PopupConfig = AgentPlayerSelectHalfPopupConfig;
using Tabs = PopupConfig::AgentPlayerSelectTabs;

} // namespace

/// The user's reserve cards that meet the condition. The card already in the slot heads the list with the button
/// that takes it out; the cards of the request's other slots are not offered.
class AgentPlayerSelectOwnedPlayersTab final : public AgentPlayerSelectOwnedTabBase {
public:
    void Init(const PopupConfig& config, std::function<void(Ref<PlayerExpanded>)> onPlayerSelected) {
        _playerCondition = config.PlayerCondition;
        _categoryType = config.CategoryType;
        CurrentMaterialPlayers = config.CurrentMaterialPlayers;
        SelectedExpandedPlayers = config.SelectedExpandedPlayers;
        ConditionIndex = config.ConditionIndex;
        SelectedPlayerSlotIndex = config.SelectedPlayerSlotIndex;
        // The remembered inputs hold cards and slots but not the condition. Without this reset, a
        // second Init with another condition and unchanged cards would be taken for no change, and
        // the old list would stay.
        _candidatesOf.reset();
        // Comes last, because it may run OnDataUpdate at once, which reads the fields set above.
        FinishInit(std::move(onPlayerSelected));
    }

private:
    void Start() override {
        SetUpSorters();
        Subscribe<PlayersState, AgentSystemState>(&AgentPlayerSelectOwnedPlayersTab::OnDataUpdate);
    }

    /// The cards in the request's slots, as the state holds them now.
    std::optional<PlayerList> LiveMaterialPlayers() const {
        const auto& agents = GetState<AgentSystemState>();
        const auto summary = agents.SelectedSummary();
        const auto slots = summary ? agents.MaterialPlayers.ValueOr(summary->Id()) : nullptr;
        // With no summary selected, or no slots stored for it, the list from the config stands in.
        // That list may itself be unset, which means that no card counts as being in a slot.
        if (!slots)
            return CurrentMaterialPlayers;
        const auto cards = AgentSystemHandler::RetrieveExpandedPlayers(slots.Get(), GetState<PlayersState>().Cards());
        PlayerList materials;
        // Slots without a card are skipped. If nothing can be retrieved, the result is an empty
        // list rather than an unset one, so the config's list does not come back.
        if (cards) {
            for (const auto& [index, card] : *cards)
                if (card)
                    materials.push_back(card);
        }
        return materials;
    }

    /// What the listed cards were found from: the cards, their prices, and the ids in the request's slots.
    struct CandidatesOf {
        Ref<const PlayerList> Cards;
        Ref<const PlayerList> Reserve;
        // A different count alone makes the inputs unequal, even where both lists compare equal.
        std::uint64_t PriceChanges = 0;
        // Unset when no slots are stored, empty when they are stored but hold no ids. The two
        // compare unequal, so passing from one to the other rebuilds the list, as it must, since
        // LiveMaterialPlayers then changes its source.
        std::optional<std::vector<std::string>> SlotIds;

        bool operator==(const CandidatesOf&) const = default;
    };

    // Reads the same summary and slots as LiveMaterialPlayers, so that what is compared is what
    // the list is built from. A slot source added to one has to be added to the other, or changes
    // of it would go unnoticed.
    CandidatesOf InputsNow() const {
        const auto& players = GetState<PlayersState>();
        CandidatesOf inputs{players.ExpandedPlayers.Get(), players.ReserveCards, players.ServerPlayersChanges, {}};
        const auto& agents = GetState<AgentSystemState>();
        const auto summary = agents.SelectedSummary();
        if (const auto slots = summary ? agents.MaterialPlayers.ValueOr(summary->Id()) : nullptr) {
            inputs.SlotIds.emplace();
            // The slot numbers are left out, as they are from the material list: the same ids in
            // the same order compare equal whether they sit in slots 0 and 1 or in 0 and 2.
            for (const auto& [index, id] : *slots)
                inputs.SlotIds->push_back(id);
        }
        return inputs;
    }

    void OnDataUpdate() override {
        // A state change can arrive before Init has supplied the condition. Returning ahead of the
        // comparison leaves no inputs noted, so the first update after Init is not skipped.
        if (!IsInitialized() || !_playerCondition)
            return;
        // The agent state changes for much besides the slots; the reserve of thousands is looked over again only when
        // the cards or the slots have changed.
        auto inputs = InputsNow();
        if (_candidatesOf && inputs == *_candidatesOf)
            return;
        _candidatesOf = std::move(inputs);
        const auto materials = LiveMaterialPlayers();
        const auto isMaterial = [&](const Ref<PlayerExpanded>& card) {
            return materials && std::ranges::any_of(*materials, [&](const auto& material) {
                       return material->ServerPlayerId() == card->ServerPlayerId();
                   });
        };
        const auto& ovrCalculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
        const auto& boundInfo = GetState<StaticDataState>().BoundPlayerInfo;
        PlayerList candidates;
        for (const auto& card : *GetState<PlayersState>().ReserveCards) {
            // A card in a slot is left out here because ShowCards puts the current slot's own card
            // on top; it would otherwise be listed twice. Cards of the other slots drop out by the
            // same test.
            if (!TimeLimitedPlayerHandler::IsPlayerTimeLimited(*card) && !isMaterial(card) &&
                AgentSystemHandler::IsMatchingPlayerAndConditions(*card, *_playerCondition, _categoryType, boundInfo,
                                                                  ovrCalculator))
                candidates.push_back(card);
        }
        ShowCards(candidates, materials);
        // Reached after a rebuild and not after a skipped update, so unrelated changes of the
        // agent state leave the user's scroll position alone.
        StartAtFirstRow();
    }

    Ref<Server::RequestPlayerCondition> _playerCondition;
    AgentCategoryType _categoryType = AgentCategoryType::Normal;
    std::optional<CandidatesOf> _candidatesOf;
};
VEXO_COMPONENT(AgentPlayerSelectOwnedPlayersTab)

/// Chooses the card for one player slot of a request: an owned one, one bought on the market, or, after a bulk
/// purchase, one of those bought.
class AgentPlayerSelectHalfPopup final : public Core::UI::HalfPopupOf<PopupConfig> {
    void Start() override {
        const auto& config = *GetConfig();
        _playerCondition = config.PlayerCondition;
        _categoryType = config.CategoryType;
        _ownedPlayersTab->Init(config, [this](Ref<PlayerExpanded> card) { OnPlayerSelected(std::move(card)); });
        _tabs.Start({.Search = [this] { Search(); },
                     .BuyRetry = [this] { RetryBuy(); },
                     .OnReceived = [this](Ref<PlayerExpanded> card) { OnPlayerReceived(std::move(card)); },
                     .OnBulkReceived = [this] { _tabs.SwitchToOwned(); }});
        // Started without being awaited, so the limits may still be loading when Start returns.
        // Until SetUpFilter has run, the tabs turn down requests to search.
        SetUpState(config.PlayerCondition).Forget();
        Subscribe<AgentPlayerSelectPopupState>([this] { _tabs.OnFilterStateChanged(); });
    }

    // Takes the filter from the state at the moment of the call, so a new filter has to be in the
    // state before the search is asked for.
    void Search() const {
        if (_playerCondition)
            Dispatch(PrepareFilteredAgentPlayerSelectPopupBuyDataAction::Of(_playerCondition,
                                                                            GetState<AgentPlayerSelectPopupState>()));
    }

    /// An exchange's slot, or one of no known kind, asks for the condition's own grades again.
    void RetryBuy() const {
        if (!_playerCondition)
            return;
        if (!_categoryType || *_categoryType == AgentCategoryType::Exchange)
            return Dispatch(AgentPlayerSelectPopupBuyHandleSearchRetryAction{_playerCondition});
        // The other categories repeat the ordinary search, with the user's filter from the state,
        // where the branch above sends the condition alone.
        Search();
    }

    void OnDestroy() override {
        HalfPopupOf::OnDestroy();
        // The filter and the players found live in the store, which outlasts the popup, so they
        // have to be cleared from here.
        Dispatch(PlayerSelectPopupClearDataAction{});
    }

    // Does nothing while another screen lies on top. Otherwise it closes with an empty result,
    // which names no selected player.
    void ClosePopup() override {
        if (Screens().GetTopScreenName() == PopupConfig::PopupName)
            Close({});
    }

    void OnPlayerSelected(Ref<PlayerExpanded> card) { Close({.SelectedPlayer = std::move(card)}); }

    // A missing card does not close the popup: the user is taken to the owned tab to choose there.
    void OnPlayerReceived(Ref<PlayerExpanded> card) {
        if (card)
            Close({.SelectedPlayer = std::move(card)});
        else
            _tabs.SwitchToOwned();
    }

    /// Narrows the filter to what the condition itself accepts, within the database's OVR range.
    Task<> SetUpState(Ref<Server::RequestPlayerCondition> condition) {
        Core::UI::LoadingOverlayService& overlay = Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>();
        overlay.Show();
        // Hides the overlay on each way out of the coroutine, the early return and a failed wait
        // included.
        const ScopeExit hide([&overlay] { overlay.Hide(); });
        // Without a condition the tabs get no filter, so they stay uninitialized and start no
        // search.
        if (!condition)
            co_return;
        const auto [minGrade, maxGrade] = AgentSystemHandler::GetGradeCondition(*condition);
        const auto [minOvr, maxOvr] = AgentSystemHandler::GetOvrCondition(*condition);
        // The rest runs after this wait. The condition is a parameter taken by value, so the
        // coroutine's frame keeps it alive until then.
        const auto limits = co_await Core::ServiceLocator::Get<PlayerSearchFilterLimits>().GetMinMaxOVR(
            GetState<StaticDataState>().PlayerCraftReward, GetState<LivePerformanceState>().IsLpTableReady);
        const auto classIds = AgentSystemHandler::GetClassesCondition(*condition);
        // Open grade bounds are filled in: a condition that names just a minimum of 3 gives 3 up
        // to the highest grade in the static data. Open OVR bounds stay unset and the database's
        // range goes along as separate limits. Unset classes likewise stay unset instead of
        // becoming an empty set.
        _tabs.SetUpFilter({.Classes = classIds
                                          ? std::optional(std::set<std::int64_t>(classIds->begin(), classIds->end()))
                                          : std::nullopt,
                           .MinGrade = minGrade.value_or(1),
                           .MaxGrade = maxGrade.value_or(GetState<StaticDataState>().MaxGrade()),
                           .MinOvr = minOvr,
                           .MaxOvr = maxOvr,
                           .MinOvrLimit = limits.Min,
                           .MaxOvrLimit = limits.Max},
                          condition);
    }

    Bound<AgentPlayerSelectOwnedPlayersTab> _ownedPlayersTab{this, "ownedPlayersTab"};
    // The owned tab's id is the one bound above: the popup fills that tab with cards, while the
    // tabs object switches its node on and off.
    AgentPlayerSelectTabs _tabs{this,
                                {.OwnedButton = "ownedPlayersTabButton",
                                 .BuyButton = "buyPlayersTabButton",
                                 .BulkPurchaseButton = "bulkPurchaseButton",
                                 .OwnedTab = "ownedPlayersTab",
                                 .BuyTab = "buyPlayersTab",
                                 .BulkPurchaseTab = "bulkPurchasePlayersTab"}};
    Ref<Server::RequestPlayerCondition> _playerCondition;
    std::optional<AgentCategoryType> _categoryType;
};
VEXO_SCREEN(AgentPlayerSelectHalfPopup)

} // namespace VEXO::Game::UI
