/*
 * Turns the server's records of a match into what the game needs to run it: whether the match is
 * over, the cards as ordinary player records, and how to connect to the relay. The checks and the
 * card conversion run straight through, while the connection details come from a coroutine that
 * may wait for a DNS lookup. That coroutine takes the relay's address apart, parses the port and
 * then resolves the host. A bad port or an unresolved host does not stop it. No state is kept
 * between calls.
 */
#include "Game/Handlers/Matchup/MatchupHandler.h"

#include "Engine/Base/Strings.h"
#include "Engine/Net/Dns.h"
#include "Game/Logger/Loggers.h"
#include "Server/ServerInfoRecords.h"
#include "Server/Static/RankRows.h"

#include <fmt/format.h>

namespace VEXO::Game {

namespace {

constexpr auto MissingInformation = "Necessary information wasn't sent in the server response";
/// A match does not say when a card expires, only that it has not; any date well ahead will do.
constexpr int AssumedDaysLeft = 50;
constexpr std::int64_t NoActionshotVersion = -1;

std::optional<std::uint16_t> TryParsePort(const std::string& text) {
    const std::optional<int> port = Strings::TryParseInt(text);
    // The range check must come before the narrowing return: 65536 would otherwise wrap to port 0,
    // and -1 to 65535.
    if (!port || !std::in_range<std::uint16_t>(*port))
        return std::nullopt;
    return *port;
}

// The host is taken by value so that the coroutine owns the text while it is suspended in the
// lookup.
Task<IPAddress> ResolveOrLog(std::string host) {
    try {
        const std::vector<IPAddress> addresses = co_await Dns::GetHostAddresses(host);
        // Thrown inside the `try` on purpose: the handler below logs an empty answer just as it
        // logs a failed lookup, and both end in `None`.
        if (addresses.empty())
            throw Dns::ResolutionError("It has no IPv4 address.");
        co_return addresses.front();
    } catch (const Dns::ResolutionError& error) {
        Loggers::DefaultLogger.LogError("DNS resolution failed for " + host + ": " + error.what());
    } catch (const std::exception& error) {
        // Anything but a resolution error is logged and passed on, so it also ends the
        // `GetConnectionInfo` call that awaits this.
        Loggers::DefaultLogger.LogError(std::string("Non-DNS related exception: ") + error.what());
        throw;
    }
    co_return IPAddress::None();
}

} // namespace

bool MatchupHandler::IsMatchFinished(const std::string& state, MatchHalfType halfType) {
    if (state == MatchServerState::MatchEnd)
        return halfType == MatchHalfType::None || halfType == MatchHalfType::EndOfGame;
    // Giving up or dismissal ends the match at once, whatever half the playback is in.
    return state == MatchServerState::MatchEndGiveUp || state == MatchServerState::MatchDismiss;
}

Ref<Server::Player> MatchupHandler::MatchPlayerToServerPlayer(const Server::MatchPlayer& matchPlayer) {
    // Both optionals are dereferenced in the initializer below, so they have to be checked before
    // it.
    if (!matchPlayer.State)
        throw ArgumentError(std::string("State: ") + MissingInformation);
    if (!matchPlayer.IsTimeLimited)
        throw ArgumentError(MissingInformation);

    const auto player = RefOf(Server::Player{
        .Id = matchPlayer.Id,
        .Aid = matchPlayer.Aid,
        .State = *matchPlayer.State,
        .Spid = matchPlayer.Spid,
        .Jersey = matchPlayer.Jersey,
        .Grade = matchPlayer.Grade,
        .Traits = matchPlayer.Traits,
        .SkillMoves = matchPlayer.SkillMoves,
        .Leaguepenalty = matchPlayer.Leaguepenalty,
        .Stamina = matchPlayer.Stamina,
        .IsTimeLimited = *matchPlayer.IsTimeLimited,
        .Top = matchPlayer.Top,
        .Bottoms = matchPlayer.Bottoms,
        .Shoes = matchPlayer.Shoes,
        .TrainersInfo = matchPlayer.TrainersInfo,
        .Bound = matchPlayer.Bound,
        .ActionshotId = matchPlayer.ActionshotId,
        .Level = matchPlayer.Level,
        .Exp = matchPlayer.Exp,
        .Ovrboost = matchPlayer.Ovrboost,
        .Expand = matchPlayer.Expand,
        .TimeLimitedInfo = RefOf(Server::TimeLimitedInfo{.EndDate = DateTime::Now().AddDays(AssumedDaysLeft)}),
        .ActionshotVersion = matchPlayer.ActionshotVersion.value_or(NoActionshotVersion),
    });
    // A card without a condition gets no entry at all, which stays distinct from a condition of 0.
    if (matchPlayer.Condition)
        player->Conditions["group_ranked"] = *matchPlayer.Condition;
    return player;
}

Task<ConnectionInfo> ConnectionHandler::GetConnectionInfo(Ref<Server::Match> match,
                                                          Ref<Server::ServerCommonInfoResponse> serverInfo,
                                                          Ref<Server::StaticMOBILEMANAGERMODE> managerModeStaticData,
                                                          bool isHome, bool isReentry) {
    // The match is dereferenced without a check and must not be null, unlike the two other
    // records.
    ConnectionInfo info{.MatchID = match->Matchid, .IsReEntry = isReentry, .IsHome = isHome};
    info.RecvBufferSize = serverInfo && serverInfo->RelayInfo ? serverInfo->RelayInfo->UdpPacketSize : 0;
    if (managerModeStaticData && managerModeStaticData->Buffer)
        info.BufferingTime = static_cast<std::uint32_t>(managerModeStaticData->Buffer->Value);

    const bool hasRelay = match->Opts && match->Opts->Relayserver;
    const std::string address = hasRelay ? match->Opts->Relayserver->Address : std::string();
    // Host and port are the first two pieces between colons; anything after a second colon is not the port's.
    const std::size_t colon = address.find(':');
    if (colon != std::string::npos) {
        // Without a second colon `portEnd` is `npos`; the length is then still huge and `substr`
        // stops at the end of the text. For "relay:7000:x" the colons are at 5 and 10, so 10 - 5 -
        // 1 = 4 characters are taken, "7000". A port that does not parse leaves the default of
        // `ConnectionInfo`.
        const std::size_t portEnd = address.find(':', colon + 1);
        info.Port = TryParsePort(address.substr(colon + 1, portEnd - colon - 1)).value_or(info.Port);
    }

    // With no colon the whole address is the host. An address such as ":7000" has an empty host,
    // so its port is used with the loopback address.
    if (const std::string host = address.substr(0, colon); !host.empty()) {
        info.IPAddress = co_await ResolveOrLog(host);
    } else {
        // Only a relay on this machine can go unnamed; the whole local network is not asked.
        info.LocalIpList = {IPAddress::Loopback()};
        Loggers::DefaultLogger.LogWarning(
            fmt::format("The match names no relay host: looking for the relay on this machine at port {}", info.Port));
    }
    co_return info;
}

} // namespace VEXO::Game
