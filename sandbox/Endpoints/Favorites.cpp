/*
 * Keeps, for each account, the players a user follows on the transfer market and the grades
 * followed of each, and serves the routes that add and remove one. Both edits change the account's
 * Favorites part and end in SendFavorites, which also runs when the account is loaded, so the
 * client receives the whole list and not a change to it.
 */
#include "Engine/Base/Strings.h"
#include "Server/ErrorCodes.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

/// How many players a user may follow.
constexpr std::ptrdiff_t MaxFavoritePlayers = 60;

struct Favorites {
    static constexpr auto PartName = "favorites";

    OrderedMap<std::int64_t, std::vector<std::int64_t>> GradesBySpid;

    static const Schema& Keys();
};
VEXO_RECORD(Favorites, Key("spids", &Favorites::GradesBySpid))

/// A grade that a card may have: each one followed is kept, so any other would let the list grow without end.
std::int64_t GradeOf(const Call& call) {
    const auto grade = Strings::TryParseInt(call.Query("grade").value_or(""));
    if (!grade || *grade < 1 || *grade > Market::MaxGrade())
        throw Refusal::BadRequest("INVALID_GRADE");
    return *grade;
}

void SendFavorites(Call& call) {
    call.Send(Server::ResourceEnums::TradeFavoritePlayers,
              Server::TradeFavoritePlayers{.Id = call.Me().Id(), .Spids = call.Me().Read<Favorites>().GradesBySpid});
}

void AddFavorite(Call& call) {
    const std::int64_t spid = call.NumberParam("spid");
    const std::int64_t grade = GradeOf(call);
    if (!World::FindCard(spid))
        throw Refusal::BadRequest("UNKNOWN_PLAYER");

    auto& favorites = call.Me().Edit<Favorites>().GradesBySpid;
    auto& grades = favorites[spid];
    // Following the same grade twice leaves one entry, so a repeated request changes nothing.
    if (std::ranges::count(grades, grade) == 0)
        grades.push_back(grade);
    // The limit counts players, not grades: a second grade of a player already followed never
    // raises the size of the map.
    if (std::ssize(favorites) > MaxFavoritePlayers)
        throw Refusal(Server::ErrorCodeGameServer::FAVORITE_PLAYERS_FULL);
    SendFavorites(call);
}

void RemoveFavorite(Call& call) {
    const std::int64_t spid = call.NumberParam("spid");
    auto& favorites = call.Me().Edit<Favorites>().GradesBySpid;
    std::erase(favorites[spid], GradeOf(call));
    // A player without grades must not stay in the map, where he would count towards the limit.
    // This also removes the empty entry that the subscript above creates for a player who was not
    // followed.
    if (favorites[spid].empty())
        favorites.erase(spid);
    SendFavorites(call);
}

const Feature feature([](Routes& routes) {
    routes.OnGetAccount(Stage::Rest, SendFavorites);
    routes.Put("/trade/favorite/{spid}/", AddFavorite);
    routes.Delete("/trade/favorite/{spid}/", RemoveFavorite);
});

} // namespace
} // namespace VEXO::Sandbox
