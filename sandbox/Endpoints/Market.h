#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Server/TransferOrderRecords.h"
#include "sandbox/Server/Account.h"
#include "sandbox/Server/Call.h"

namespace VEXO::Sandbox::World {
struct Card;
} // namespace VEXO::Sandbox::World

/// The transfer market: a book of orders for each player and grade, where fictional traders buy and sell, and which
/// meets the account's own orders over the server's clock.
namespace VEXO::Sandbox::Market {

/// The protocol's kinds of order.
enum class OrderKind { Sell, Buy };

/// The share of a sale's price that the market keeps, in percent.
inline constexpr std::int64_t FeePercent = 5;
/// How long the market takes to meet an order one price step away from its best counter-offer; each further step adds
/// as much again. Farther than `FarthestMet` nobody meets it before it expires.
inline constexpr TimeSpan FillStep = 1_min;
inline constexpr std::int64_t FarthestFilledSteps = 5;
/// The most players that one request for prices or order books may ask about: the client asks in groups of this many,
/// and a longer list would hold everyone else while it is answered.
inline constexpr std::size_t MostPlayersAsked = 50;

struct PriceLevel {
    std::int64_t Price = 0;
    std::int64_t Count = 0;
};
using PriceLevels = std::vector<PriceLevel>;

/// The card of that player; refuses one who does not exist.
const World::Card& CardOf(std::int64_t spid);
/// The market's price step at that price: the unit of its third significant digit.
std::int64_t Unit(std::int64_t price);
/// The highest grade that a card can be crafted to.
std::int64_t MaxGrade();
/// A price cut down to three significant digits, the market's steps.
std::int64_t RoundDown(std::int64_t price);
std::int64_t BasePrice(std::int64_t spid, std::int64_t grade);
/// The lowest and the highest price that an order may ask.
std::pair<std::int64_t, std::int64_t> Limits(std::int64_t spid, std::int64_t grade);
std::int64_t Fee(std::int64_t contractPrice);
/// What a VIP member's cut (`Vip::FeeCut`) takes off that fee as the proceeds are collected.
std::int64_t VipDiscount(std::int64_t fee, double vipCut);
/// How many price steps an order lies from being met at once, against the best counter-offer; 0 when it is met now.
std::int64_t StepsAway(std::int64_t price, std::int64_t counter, bool sell);
/// How many price steps away from that counter-offer the market still meets an order: up to `FarthestFilledSteps`, and
/// no farther than half the lowest fee that a membership may leave of the offer, so that a buy met below the sellers
/// and a sale met above the buyers never together make up the fee of any member.
std::int64_t FarthestMet(std::int64_t counter);
/// Whether the fictional traders offer the card at that grade at all; about a third of the cards find no seller.
bool TradersSell(std::int64_t spid, std::int64_t grade);
/// The fictional traders' orders of the day, best first: the sellers cheapest first, the buyers dearest first.
PriceLevels TraderLevels(std::int64_t spid, std::int64_t grade, DateTime now, bool sell);

/// How many times the card changed hands at that grade the day before: the volume that the market reports beside its
/// price limits.
std::int64_t PreviousDeals(std::int64_t spid, std::int64_t grade, DateTime now);

/// The cheapest price at which the card is bought at once.
std::int64_t BestAsk(std::int64_t spid, std::int64_t grade, DateTime now);
/// The dearest price at which the card is sold at once.
std::int64_t BestBid(std::int64_t spid, std::int64_t grade, DateTime now);
/// Places a buy order for the account, which is met at once when the price reaches the best seller. Refuses a price
/// outside the card's limits, a full transfer list and a balance that does not cover the price.
Server::TradeBuyOrder PlaceBuy(Call& call, std::int64_t spid, std::int64_t grade, std::int64_t price);

/// What the account's open buy orders hold back from its balance.
BigInteger LockedBp(const Account& account);
std::vector<Server::TradeBuyOrder> BuyOrders(const Account& account);
std::vector<Server::TradeSellOrder> SellOrders(const Account& account);

/// How many orders of both kinds this world's transfer list holds at once; 0, none, when the limit is missing.
std::int64_t ListLimit(Backend& host);
/// Makes this world's transfer list hold `limit` orders in place of the hand-written limit, which every other world
/// keeps: for a test world whose account has more orders open than that limit allows.
void SetListLimit(Backend& host, std::int64_t limit);

/// Refuses a request that names more orders than the account's transfer list holds or could hold: its answer has a
/// record for each order named, and would hold everyone else while it is built.
void CheckOrdersNamed(Call& call, std::size_t named);

/// Puts `count` open orders on the account's transfer list, every other one selling a card of its reserve at its upper
/// limit and the rest bidding the lower limit for a player: a long-standing trader's list, which no trader meets before
/// it expires. It passes over the list's limit and the balance, as orders placed over many days would.
void OpenStandingOrders(Backend& host, Account& account, std::size_t count);

} // namespace VEXO::Sandbox::Market
