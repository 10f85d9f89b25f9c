#pragma once

#include "Server/ShopRecords.h"

#include <string>
#include <string_view>
#include <vector>

/// What the sandbox's shop sells: every tab's products, the chains' steps and the platform's cash packs.
namespace VEXO::Sandbox::ShopCatalogue {

/// The cash packs are numbered from here, in the platform store's order.
constexpr std::int64_t FirstCashProduct = 9001;

/// The whole catalogue, in the order it is sent.
const std::vector<Ref<Server::ShopProduct>>& Products();
/// Null for an id that the shop does not sell.
Ref<Server::ShopProduct> Find(std::int64_t productId);
/// As the shop sends it at that moment: an offer that runs in windows of days ends with the window that holds the
/// moment, so that its end is always days or weeks ahead and moves on with the clock.
Ref<Server::ShopProduct> At(const Ref<Server::ShopProduct>& product, DateTime now);
std::vector<Ref<Server::ShopProduct>> ProductsAt(DateTime now);
/// The front page: its banners and its popular products.
Server::ShopDisplay Display();
/// The words that a banner picture of the front page carries, a heading of one or two lines and a line under it; none
/// for another picture. Pictures are named as the banners name them, without their extension.
std::vector<std::string> BannerWords(std::string_view picture);

} // namespace VEXO::Sandbox::ShopCatalogue
