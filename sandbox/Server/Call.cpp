#include "sandbox/Server/Call.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Strings.h"
#include "Server/BaseResponse.h"
#include "sandbox/Server/Backend.h"

#include <fmt/format.h>

#include <algorithm>

namespace VEXO::Sandbox {

namespace {

/// Moves the body in: a list of members would copy it, and a body can hold every card of the account.
Json RecordOf(Server::ResourceEnums resource, Json::Object members, Json body) {
    members.insert(members.begin(), {"resource", EnumName(resource)});
    members.push_back({"body", std::move(body)});
    return members;
}

/// Far longer than any amount of the game, and yet read at once.
constexpr std::size_t LongestNumber = 64;
/// Far more values than any request of the client's holds (a list of every card of a large account among them), and
/// yet read in a few tens of milliseconds.
constexpr std::size_t MostValues = 100'000;

/// Whether the text holds more than `MostValues` values, counted by the separators outside its strings: a scan
/// costs a small part of what parsing them would.
bool HoldsTooManyValues(std::string_view text) {
    std::size_t separators = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (inString) {
            if (letter == '\\')
                ++index;
            else if (letter == '"')
                inString = false;
        } else if (letter == '"') {
            inString = true;
        } else if (letter == ',' && ++separators >= MostValues) {
            return true;
        }
    }
    return false;
}

/// Whether the value is a number, or a text that a reader of amounts takes for one, of more than `LongestNumber`
/// characters.
bool HoldsLongNumber(const Json& value) {
    if (value.IsInteger())
        return value.Dump().size() > LongestNumber;
    if (value.IsString()) {
        const std::string_view text = value.AsString();
        return text.size() > LongestNumber && text.find_first_not_of(" \t\n\v\f\r+-0123456789") == text.npos;
    }
    if (value.IsArray())
        return std::ranges::any_of(value.Items(), HoldsLongNumber);
    if (value.IsObject())
        return std::ranges::any_of(value.Members(),
                                   [](const Json::Member& member) { return HoldsLongNumber(member.Value); });
    return false;
}

} // namespace

ResourceList& ResourceList::Send(Server::ResourceEnums resource, Json body) {
    return SendRecord(RecordOf(resource, {}, std::move(body)));
}

ResourceList& ResourceList::Send(Server::ResourceEnums resource, Json body, std::optional<SavedText> text) {
    if (text)
        _bodyTexts.emplace_back(_records.size(), std::move(*text));
    return Send(resource, std::move(body));
}

void ResourceList::AppendRecordsText(HttpReply& reply, std::string_view after) const {
    // The kept text of a body goes as it stands, since a large account's cards are many megabytes of it; what lies
    // between two of them is one piece of the tail.
    std::string between;
    std::string* text = &reply.Body;
    const auto endPiece = [&] {
        if (text == &between) {
            const std::size_t size = between.size();
            reply.Tail.push_back(
                {.Whole = std::make_shared<const std::string>(std::exchange(between, {})), .Size = size});
        }
    };
    *text += '[';
    auto bodyText = _bodyTexts.begin();
    for (std::size_t index = 0; index < _records.size(); ++index) {
        if (index > 0)
            *text += ',';
        if (bodyText == _bodyTexts.end() || bodyText->first != index) {
            *text += _records[index].Dump();
            continue;
        }
        // The body comes last in the record.
        Json rest = _records[index];
        rest.Erase("body");
        std::string head = rest.Dump();
        head.pop_back();
        *text += head;
        *text += R"(,"body":)";
        endPiece();
        reply.Tail.push_back((bodyText++)->second);
        text = &between;
        *text += '}';
    }
    *text += ']';
    *text += after;
    endPiece();
}

ResourceList& ResourceList::SendAt(Server::ResourceEnums resource, std::string path, Json body) {
    return SendRecord(RecordOf(resource, {{"path", std::move(path)}, {"delta", false}}, std::move(body)));
}

ResourceList& ResourceList::SendAt(Server::ResourceEnums resource, std::string path, Json body, SavedText text) {
    _bodyTexts.emplace_back(_records.size(), std::move(text));
    return SendAt(resource, std::move(path), std::move(body));
}

ResourceList& ResourceList::SendItem(Server::ResourceEnums resource, Json item) {
    std::string id = item.Get("_id").AsString();
    return SendAt(resource, "$", {{std::move(id), std::move(item)}});
}

ResourceList& ResourceList::SendRemoval(Server::ResourceEnums resource, std::string id) {
    return SendAt(resource, "$", {{std::move(id), nullptr}});
}

ResourceList& ResourceList::SendRecord(Json record) {
    // The reply copies what it sends.
    record.Freeze();
    _records.push_back(std::move(record));
    return *this;
}

Account& Call::Me() const {
    if (!_account)
        throw Refusal::BadRequest("This request needs a token.");
    return *_account;
}

Json Call::BodyJson() const {
    if (HoldsTooManyValues(Request.Body))
        throw Refusal::BadRequest(fmt::format("The body holds more than {} values.", MostValues));
    Json body = Json::Parse(Request.Body);
    if (HoldsLongNumber(body))
        throw Refusal::BadRequest("The body holds a number longer than any amount.");
    return body;
}

void Call::LimitBody(std::size_t bytes) const {
    if (Request.Body.size() > bytes)
        throw Refusal::BadRequest(fmt::format("The body is longer than {} bytes.", bytes));
}

std::int64_t Call::NumberParam(const std::string& name) const {
    return Strings::ParseInt64(Param(name));
}

std::optional<std::string> Call::Query(std::string_view key) const {
    const auto values = QueryAll(key);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

std::vector<std::string> Call::QueryAll(std::string_view key) const {
    std::vector<std::string> values;
    const auto start = Request.Target.find('?');
    if (start == std::string::npos)
        return values;
    for (const auto& pair : Strings::Split(Request.Target.substr(start + 1), "&")) {
        const auto equals = pair.find('=');
        if (Encoding::PercentDecode(pair.substr(0, equals)) == key)
            values.push_back(equals == std::string::npos ? "" : Encoding::PercentDecode(pair.substr(equals + 1)));
    }
    return values;
}

void Call::Answer(const Json& members) {
    for (const auto& [key, value] : members.Members())
        _envelope[key] = value;
}

void Call::AnswerWith(const Json& response) {
    for (const auto& [key, value] : response.Members()) {
        if (!Server::BaseResponse::Keys().Find(key))
            _envelope[key] = value;
    }
}

HttpReply Call::Reply() const {
    if (_raw)
        return *_raw;
    Json envelope = _envelope;
    envelope["timestamp"] = Host.Now().ToUnixMilliseconds();
    if (Records().empty())
        return {.Body = envelope.Dump()};
    envelope.Erase("resources");
    HttpReply reply{.Body = envelope.Dump()};
    reply.Body.pop_back();
    reply.Body += R"(,"resources":)";
    AppendRecordsText(reply, "}");
    return reply;
}

} // namespace VEXO::Sandbox
