#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"

#include <set>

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

/// The longest text of a list that the client sends, by its items: far more than any table's path or item's code.
constexpr std::size_t LongestListItem = 128;

/// The table and the sub-key of "/static/TABLE" or "/static/TABLE/sub-key".
Call::Parameters TableOf(const std::string& url) {
    static const PathPattern whole("/static/{table}");
    static const PathPattern part("/static/{table}/{key}");
    return part.Match(url).value_or(whole.Match(url).value_or(Call::Parameters()));
}

/// Sends the table that the path names.
void SendTable(Call& call, const std::string& url) {
    const auto parameters = TableOf(url);
    const std::string name = parameters.ValueOr("table");
    const auto resource = ParseEnum<ResourceEnums>("Static" + name);
    const Json& table = Tables::Served(call.Host, name);
    if (!resource || table.IsMissing())
        throw Refusal::BadRequest("There is no table " + url + ".");

    const std::string key = parameters.ValueOr("key");
    // The theme's sub-key is a member of its table; every other one names the whole. The table goes as the text that
    // every client gets.
    if (name == "CONTENTS_PROB_LINK")
        call.Send(*resource, WithOwnAddress(call, table));
    else if (key.empty() || table.Contains(key))
        call.Send(*resource, table, Tables::ServedText(call.Host, name));
    else
        call.SendAt(*resource, key, table, Tables::ServedText(call.Host, name));
}

/// Each table once, however often or under however many sub-keys the list names it: the client names each once, and
/// the answer costs no more than all the tables.
void SendTables(Call& call) {
    const std::size_t tableCount = Tables::All().Size();
    call.LimitBody(tableCount * LongestListItem);
    const Json body = call.Body();
    if (body["urls"].Size() > tableCount)
        throw Refusal::BadRequest("The list names more tables than there are.");
    std::set<std::string> sent;
    for (const Json& url : body["urls"].Items()) {
        if (sent.insert(TableOf(url.AsString()).ValueOr("table")).second)
            SendTable(call, url.AsString());
    }
}

/// One record for each row, since a record without a path would wipe the rows that the client holds. An unknown code
/// gets none: any items record makes the client ask again for what it still lacks. A code named twice is answered
/// once, as the client names each once, so that the answer holds at most every row.
void SendItemRows(Call& call) {
    const std::size_t rowCount = Tables::All()["ITEMS"].Size();
    call.LimitBody(rowCount * LongestListItem);
    const Json body = call.Body();
    if (body["keys"].Size() > rowCount)
        throw Refusal::BadRequest("The list names more items than there are.");
    std::set<std::string> sent;
    for (const Json& code : body["keys"].Items()) {
        const std::string& text = code.AsString();
        const Json& row = Tables::All()["ITEMS"][text];
        if (row.HasValue() && sent.insert(text).second)
            call.SendAt(ResourceEnums::StaticITEMS, text, row, *Tables::ItemRowText(text));
    }
}

const Feature feature([](Routes& routes) {
    routes.Get("/static/{path...}", [](Call& call) { SendTable(call, call.Request.Path()); }, Access::Public);
    routes.Post("/static/bulk/lang/{language}", SendTables, Access::Public);
    routes.Post("/static/ITEMS/multi/lang/{language}", SendItemRows, Access::Public);
});

} // namespace

} // namespace VEXO::Sandbox
