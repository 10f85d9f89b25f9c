#include "Server/OptionRecords.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

/// Only these two words are values; anything else is a bad request rather than a switch left in doubt.
const std::string& CheckedSwitch(const std::optional<std::string>& value) {
    if (value != "true" && value != "false")
        throw Refusal::BadRequest("OPTION_VALUE_INVALID");
    return *value;
}

/// A new account is told of match ends and market events, and shown on leaderboards but not by its details.
void SetUpOptions(Backend&, Account& account) {
    account.Edit<Profile>().Record.Option = RefOf(Server::ClientOptionSparse{
        .Categorymobile =
            RefOf(Server::ClientOptionSparse_Categorymobile{.Pushfortrade = "true", .Pushformatch = "true"}),
        .Categorypersonalinfo = RefOf(Server::ClientOptionSparse_Categorypersonalinfo{
            .Subpersonalinfouser = "false", .Subpersonalinfoleaderboard = "true"}),
    });
}

/// Saves the one switch that the body names and answers with the changed account.
void SaveOption(Call& call) {
    const auto request = call.Body<Server::SaveOptionRequest>();
    auto& options = call.Me().Edit<Profile>().Record.Option;
    if (!options)
        SetUpOptions(call.Host, call.Me());
    const int named = (request.CategoryMobileWrapper ? 1 : 0) + (request.CategoryPersonalInfoWrapper ? 1 : 0);
    if (named != 1)
        throw Refusal::BadRequest("OPTION_CATEGORY_INVALID");
    if (const auto& mobile = request.CategoryMobileWrapper) {
        auto& saved = options->Categorymobile;
        if (mobile->PushForTrade)
            saved->Pushfortrade = CheckedSwitch(mobile->PushForTrade);
        else if (mobile->PushForMatch)
            saved->Pushformatch = CheckedSwitch(mobile->PushForMatch);
        else
            throw Refusal::BadRequest("OPTION_KEY_INVALID");
    } else {
        const auto& personal = request.CategoryPersonalInfoWrapper;
        auto& saved = options->Categorypersonalinfo;
        if (personal->PersonalInfoLeaderboard)
            saved->Subpersonalinfoleaderboard = CheckedSwitch(personal->PersonalInfoLeaderboard);
        else if (personal->PersonalInfoUser)
            saved->Subpersonalinfouser = CheckedSwitch(personal->PersonalInfoUser);
        else
            throw Refusal::BadRequest("OPTION_KEY_INVALID");
    }
    SendProfile(call, call.Me());
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Rest, SetUpOptions);
    routes.Post("/account/option", SaveOption);
});

} // namespace

} // namespace VEXO::Sandbox
