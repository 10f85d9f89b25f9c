#pragma once

/// The sandbox's shop, as the journeys tap it.
namespace VEXO::Tests::ShopOffers {

constexpr auto BuyRoute = "POST /m/shop/buy/{product}";
/// An offer for 200 MC.
constexpr auto RisingClubOffer = "grid/product6002";
/// A headhunter for 400,000 BP, offered for a fortnight: its cell counts the offer's time down.
constexpr auto TimedOffer = "grid/product4005";

} // namespace VEXO::Tests::ShopOffers
