#pragma once

#include "Game/UI/AgentSystem/PlayerSelect/PlayerFilterWidgets.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Server/AgentRecords.h"

namespace VEXO::Game::UI {

/// Buys up to ten cards that fit a class, grade and OVR filter at once, each at no more than a price. The purchase
/// is refused while the money, the free trade slots or the free reserve places fall short.
class AgentBulkPurchasePlayersTab final : public Core::UI::ComponentEx {
public:
    static constexpr int MaxCount = 10;

    /// `searchAgain` looks on the market once more with the state's filter.
    void Init(std::function<void()> searchAgain);
    /// Once the condition's filter is in the state.
    void InitializeAfterStateUpdate(Ref<Server::RequestPlayerCondition> condition);
    /// Told when at least one card has arrived.
    std::function<void()> OnReceiveSuccessCallback;

    const BigInteger& Price() const { return _price; }
    int Count() const { return _count; }

private:
    void Start() override;
    void OnDestroy() override {
        OnReceiveSuccessCallback = {};
        _searchAgain = {};
    }
    void OnClassFilterChanged(std::set<std::int64_t> classIds);
    void OnCraftLevelFilterChanged(int minGrade, int maxGrade);
    void OnOvrFilterChanged(std::optional<std::int64_t> minOvr, std::optional<std::int64_t> maxOvr);
    void OnFilterUpdated();
    void UpdatePurchaseButton() const;
    void RefreshAmounts() const;
    void ChangeCount(int by);
    Task<> InputPrice();
    Task<> Purchase();
    void OnReceiveSuccess(int count);

    Bound<ClassFilter> _classFilter{this, "classFilter"};
    Bound<CraftLevelFilter> _craftLevelFilter{this, "craftLevelFilter"};
    Bound<OvrFilter> _ovrFilter{this, "ovrFilter"};
    Bound<Button> _priceInputButton{this, "priceInputButton"};
    Bound<Button> _countTooltipButton{this, "countTooltipButton"};
    Bound<Button> _countDecreaseButton{this, "countDecreaseButton"};
    Bound<Button> _countIncreaseButton{this, "countIncreaseButton"};
    Bound<Button> _retrySearchButton{this, "retrySearchButton"};
    Bound<Button> _bulkPurchaseButton{this, "bulkPurchaseButton"};
    Bound<CurrencyDisplay> _maxPricePerPlayerDisplay{this, "maxPricePerPlayerDisplay"};
    Bound<CurrencyDisplay> _totalEstimatedCostDisplay{this, "totalEstimatedCostDisplay"};
    Bound<Text> _countDisplay{this, "countDisplay"};
    Bound<Node> _estimatedMinimumBasePriceContainer{this, "estimatedMinimumBasePriceContainer"};
    Bound<Text> _estimatedMinimumBasePriceValue{this, "estimatedMinimumBasePriceValue"};
    Bound<Node> _warningMessageContainer{this, "warningMessageContainer"};
    Bound<Text> _warningMessage{this, "warningMessage"};

    Ref<Server::RequestPlayerCondition> _playerCondition;
    std::function<void()> _searchAgain;
    BigInteger _minimumPrice = BigInteger(100'000'000);
    BigInteger _price = BigInteger(100'000'000);
    int _count = 1;
};

/// The first of the purchase's refusals, as the key of its warning; none when it may go ahead.
std::optional<std::string> BulkPurchaseWarning(bool hasPlayers, const BigInteger& money, const BigInteger& cost,
                                               std::int64_t freeTradeSlots, std::int64_t freeReservePlaces, int count);

} // namespace VEXO::Game::UI
