/*
 * Decides from the server's reply whether this client must update, and finds the store page for
 * this build.
 */
#include "Game/Store/Boot/ClientVersion.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Json/Record.h"

#include <algorithm>

namespace VEXO::Game::ClientVersion {
namespace {

constexpr auto OneStore = "onestore";

std::vector<int> ParseVersion(const std::string& text) {
    const auto parts = Strings::Split(text, ".");
    if (parts.size() < 2 || parts.size() > 4 || !std::ranges::all_of(parts, Strings::IsDigits))
        throw FormatError("Not a version number: " + text);
    std::vector<int> numbers;
    for (const std::string& part : parts)
        numbers.push_back(Strings::ParseInt(part));
    return numbers;
}

} // namespace

bool IsUpdateRequired(const Server::ClientVersionResponse& version) {
    // A reply without the client's version demands the update, even when no minimum is set.
    if (version.CliVersion.empty())
        return true;
    // 1.9 is below 1.10 here, though not as text. An empty minimum skips the parsing, so a
    // malformed client version throws nothing then.
    return !version.MinimumVersion.empty() && ParseVersion(version.CliVersion) < ParseVersion(version.MinimumVersion);
}

std::string StoreKey(const GameConfig& config) {
    return (config.Store == OneStore ? OneStore : Unicode::ToLower(EnumName(config.SDK))) + "_" + config.Region;
}

std::string StoreAddress(const Server::ClientVersionResponse& version, const std::string& storeKey) {
    if (!version.MobileAddresses || !version.MobileAddresses->StoreAddresses)
        return {};
    // Goes through JSON because the field's name is known only at run time.
    return FromJson<std::string>(ToJson(*version.MobileAddresses->StoreAddresses)[storeKey]);
}

} // namespace VEXO::Game::ClientVersion
