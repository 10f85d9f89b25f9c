#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"

namespace VEXO::Sandbox {

namespace {

using Server::ResourceEnums;

/// The odds pages are this server's own, so their addresses start with its own.
Json WithOwnAddress(const Call& call, const Json& links) {
    Json absolute = links;
    for (Json::Member& member : absolute.EditMembers()) {
        if (member.Value.IsString() && member.Value.AsString().starts_with('/'))
            member.Value = call.Host.Url() + member.Value.AsString();
    }
    return absolute;
}

/// Sends the table that "/static/TABLE" or "/static/TABLE/sub-key" names.
void SendTable(Call& call, const std::string& url) {
    static const PathPattern whole("/static/{table}");
    static const PathPattern part("/static/{table}/{key}");
    const auto parameters = part.Match(url).value_or(whole.Match(url).value_or(Call::Parameters()));
    const std::string name = parameters.ValueOr("table");
    const auto resource = ParseEnum<ResourceEnums>("Static" + name);
    const Json& table = Tables::Served(call.Host, name);
    if (!resource || table.IsMissing())
        throw Refusal::BadRequest("There is no table " + url + ".");

    const std::string key = parameters.ValueOr("key");
    // The theme's sub-key is a member of its table; every other one names the whole.
    if (name == "CONTENTS_PROB_LINK")
        call.Send(*resource, WithOwnAddress(call, table));
    else if (key.empty() || table.Contains(key))
        call.Send(*resource, table);
    else
        call.SendAt(*resource, key, table);
}

void SendTables(Call& call) {
    const Json body = call.Body();
    for (const Json& url : body["urls"].Items())
        SendTable(call, url.AsString());
}

/// One record for each row, since a record without a path would wipe the rows that the client holds. An unknown code
/// gets none: any items record makes the client ask again for what it still lacks.
void SendItemRows(Call& call) {
    const Json body = call.Body();
    for (const Json& code : body["keys"].Items()) {
        if (const Json& row = Tables::All()["ITEMS"][code.AsString()]; row.HasValue())
            call.SendAt(ResourceEnums::StaticITEMS, code.AsString(), row);
    }
}

const Feature feature([](Routes& routes) {
    routes.Get("/static/{path...}", [](Call& call) { SendTable(call, call.Request.Path()); }, Access::Public);
    routes.Post("/static/bulk/lang/{language}", SendTables, Access::Public);
    routes.Post("/static/ITEMS/multi/lang/{language}", SendItemRows, Access::Public);
});

} // namespace

} // namespace VEXO::Sandbox
