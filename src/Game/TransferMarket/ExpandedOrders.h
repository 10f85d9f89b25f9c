#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/TransferOrderRecords.h"

#include <algorithm>

namespace VEXO::Game {

/// Where an order of the user stands by the server's clock.
enum class OrderTransferState { Registered, Completed, Expired };

/// One of the user's orders as the market screens show it: the server's record joined with the card it is about.
/// Equal orders are grouped under the first of them, which then stands for all of them.
class IExpandedOrder {
public:
    virtual ~IExpandedOrder() = default;

    virtual const Ref<PlayerExpanded>& Player() const = 0;
    virtual std::vector<Ref<IExpandedOrder>> ConnectedOrders() const = 0;
    virtual const std::string& Id() const = 0;
    virtual std::int64_t OrderNo() const = 0;
    virtual const std::string& Aid() const = 0;
    virtual std::int64_t SpId() const = 0;
    virtual std::int64_t Grade() const = 0;
    /// What the deal was made at, or else what is asked.
    virtual BigInteger Price() const = 0;
    virtual OrderTransferState State() const = 0;
    virtual DateTime CreatedAt() const = 0;
    virtual DateTime UpdatedAt() const = 0;
    virtual DateTime ExpireAt() const = 0;
    virtual std::optional<std::int64_t> ReorderCount() const = 0;
    virtual std::optional<bool> IsNew() const = 0;
    virtual const std::string& OrderedIp() const = 0;
    virtual const std::string& Owner() const = 0;
    virtual const std::string& BasePid() const = 0;
    virtual OrderType Type() const = 0;
    /// This order and those grouped under it.
    virtual int Count() const = 0;
};

/// The state that a record has at `now`: completed by the server's word, else open until it expires.
template <class Record>
OrderTransferState InitialOrderState(const Record& record, DateTime now) {
    if (record.State == TransferMarketConstants::OrderStateCompleted)
        return OrderTransferState::Completed;
    return record.ExpireAt > now ? OrderTransferState::Registered : OrderTransferState::Expired;
}

/// The shared part of both kinds of order. `Self` is the view's own class, the only kind it groups with.
template <class Record, class Self, OrderType Kind>
class ExpandedOrder : public IExpandedOrder {
public:
    ExpandedOrder(Ref<Record> record, Ref<PlayerExpanded> player, DateTime now)
        : _record(std::move(record)), _player(std::move(player)), _state(InitialOrderState(*_record, now)) {}

    const Record& ServerRecord() const { return *_record; }

    const Ref<PlayerExpanded>& Player() const override { return _player; }
    std::vector<Ref<IExpandedOrder>> ConnectedOrders() const override { return {_connected.begin(), _connected.end()}; }
    const std::string& Id() const override { return _record->Id; }
    std::int64_t OrderNo() const override { return _record->OrderNo; }
    const std::string& Aid() const override { return _record->Aid; }
    std::int64_t SpId() const override { return _record->Spid; }
    std::int64_t Grade() const override { return _record->Grade; }
    BigInteger Price() const override { return BigInteger(_record->ContractPrice.value_or(_record->Price)); }
    OrderTransferState State() const override { return _state; }
    void SetState(OrderTransferState state) { _state = state; }
    DateTime CreatedAt() const override { return _record->CreatedAt; }
    DateTime UpdatedAt() const override { return _record->UpdatedAt; }
    DateTime ExpireAt() const override { return _record->ExpireAt; }
    std::optional<std::int64_t> ReorderCount() const override { return _record->ReorderCount; }
    std::optional<bool> IsNew() const override { return _record->IsNew; }
    const std::string& OrderedIp() const override { return _record->OrderedIp; }
    const std::string& Owner() const override { return _record->Owner; }
    const std::string& BasePid() const override { return _record->BasePid; }
    OrderType Type() const override { return Kind; }
    int Count() const override { return static_cast<int>(_connected.size()) + 1; }

    /// An open order whose time has run out expires; says whether it did.
    bool RefreshState(DateTime now) {
        if (_state != OrderTransferState::Registered || _record->ExpireAt > now)
            return false;
        _state = OrderTransferState::Expired;
        return true;
    }
    /// The same card object, price and state.
    bool CanBeConnected(const Self& other) const {
        return other._player == _player && other.Price() == Price() && other._state == _state;
    }
    /// Throws `std::logic_error` for an order that `CanBeConnected` refuses.
    void ConnectOrder(Ref<Self> other) {
        if (!CanBeConnected(*other))
            throw std::logic_error("An order can only be grouped with an equal one.");
        _connected.push_back(std::move(other));
    }
    void ResetConnectedOrders() { _connected.clear(); }

private:
    Ref<Record> _record;
    Ref<PlayerExpanded> _player;
    OrderTransferState _state;
    std::vector<Ref<Self>> _connected;
};

class BuyOrderExpanded final : public ExpandedOrder<Server::TradeBuyOrder, BuyOrderExpanded, OrderType::Buy> {
public:
    using ExpandedOrder::ExpandedOrder;
    const Server::TradeBuyOrder& ServerBuyOrder() const { return ServerRecord(); }
};

class SellOrderExpanded final : public ExpandedOrder<Server::TradeSellOrder, SellOrderExpanded, OrderType::Sell> {
public:
    using ExpandedOrder::ExpandedOrder;
    const Server::TradeSellOrder& ServerSellOrder() const { return ServerRecord(); }
    const std::string& Pid() const { return ServerRecord().Pid; }
    std::optional<bool> IsAbuse() const { return ServerRecord().IsAbuse; }
};

using BuyOrderList = std::vector<Ref<BuyOrderExpanded>>;
using SellOrderList = std::vector<Ref<SellOrderExpanded>>;
using OrderList = std::vector<Ref<IExpandedOrder>>;

/// The heads of the groups of equal orders, in order of first appearance; each head holds the rest of its group.
template <class View>
std::vector<Ref<View>> GroupOrders(const std::vector<Ref<View>>& orders) {
    std::vector<Ref<View>> heads;
    for (const auto& order : orders)
        order->ResetConnectedOrders();
    for (const auto& order : orders) {
        const auto head =
            std::ranges::find_if(heads, [&](const Ref<View>& candidate) { return candidate->CanBeConnected(*order); });
        if (head == heads.end())
            heads.push_back(order);
        else
            (*head)->ConnectOrder(order);
    }
    return heads;
}

/// Expires what has run out by `now`; says whether anything did.
template <class View>
bool RefreshOrderStates(const std::vector<Ref<View>>& orders, DateTime now) {
    bool changed = false;
    for (const auto& order : orders)
        changed = order->RefreshState(now) || changed;
    return changed;
}

} // namespace VEXO::Game
