#pragma once

#include "Server/ResourceEnums.h"
#include "sandbox/Server/Account.h"
#include "sandbox/Server/Http.h"

namespace VEXO::Sandbox {

class Backend;

/// The resource records of a reply or a push, in the order in which the client's stores take them.
class ResourceList {
public:
    /// Replaces the whole value.
    ResourceList& Send(Server::ResourceEnums resource, Json body);
    /// The same, for a body whose text the account has kept: a reply copies the text instead of encoding the body.
    ResourceList& Send(Server::ResourceEnums resource, Json body, std::optional<SavedText> text);
    /// Replaces what lies at the path: a member, "$<id>" for a list's item, "$<id>.<member>", or a map's key.
    ResourceList& SendAt(Server::ResourceEnums resource, std::string path, Json body);
    /// The same, for a body whose text is kept.
    ResourceList& SendAt(Server::ResourceEnums resource, std::string path, Json body, SavedText text);
    /// Adds an item to a list, or overwrites the members that it has in the item with its "_id".
    ResourceList& SendItem(Server::ResourceEnums resource, Json item);
    ResourceList& SendRemoval(Server::ResourceEnums resource, std::string id);
    /// Any record, as it stands.
    ResourceList& SendRecord(Json record);

    const Json::Array& Records() const { return _records; }

protected:
    /// Adds the records to the reply as JSON text, and `after` them. The kept text of a body goes into the reply's
    /// tail as it stands.
    void AppendRecordsText(HttpReply& reply, std::string_view after) const;

private:
    Json::Array _records;
    /// The kept text of the body of the record at each position.
    std::vector<std::pair<std::size_t, SavedText>> _bodyTexts;
};

/// Thrown to answer with "result": false. Whatever the request had changed is undone.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& reason, Json extra = {})
        : runtime_error(reason), Code(code), Extra(std::move(extra)) {}

    /// The reason is the code's name.
    template <NamedEnum ErrorCode>
    explicit Refusal(ErrorCode code) : Refusal(static_cast<int>(code), EnumName(code)) {}

    /// A request that no honest client sends.
    static Refusal BadRequest(const std::string& reason) { return {BadRequestCode, reason}; }

    /// The sandbox's own codes.
    static constexpr int BadRequestCode = 39000400;
    static constexpr int NoRouteCode = 39000404;
    static constexpr int InternalErrorCode = 39000500;

    int Code;
    Json Extra;
    /// Records that go with the refusal, so that the client learns the state that refused it. The client's stores take
    /// them whatever the result.
    ResourceList Resources;
};

/// One request and the answer that its route builds. A route that adds nothing answers with a bare success.
/// Reading something that is missing or malformed refuses the request.
class Call : public ResourceList {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    Call(Backend& host, const HttpRequest& request, Parameters parameters, Account* account)
        : Host(host), Request(request), _parameters(std::move(parameters)), _account(account) {}

    Backend& Host;
    const HttpRequest& Request;

    /// The account whose token came with the request. Only a public route can be without one.
    Account& Me() const;
    bool IsSignedIn() const { return _account != nullptr; }

    /// What stands in the path for "{name}", decoded.
    const std::string& Param(const std::string& name) const { return _parameters.at(name); }
    std::int64_t NumberParam(const std::string& name) const;

    std::optional<std::string> Query(std::string_view key) const;
    std::vector<std::string> QueryAll(std::string_view key) const;

    /// The body, as JSON or as a record. Without one, the JSON is missing. A body that holds a number longer than any
    /// amount, in digits or in text, is refused before anything reads the number, since reading one takes time by the
    /// square of its length and nobody else is served meanwhile; so is one of more values than any request of the
    /// client's holds, each of which takes time to read.
    template <class T = Json>
    T Body() const {
        return FromJson<T>(BodyJson());
    }
    /// Refuses a body longer than any that the client sends the route, before anything reads it: reading a body of
    /// megabytes holds everyone else.
    void LimitBody(std::size_t bytes) const;

    /// Puts the members of a record or an object into the envelope. Setting "result" to false here is the way to fail
    /// and yet keep the changes, as a wrong PIN must.
    void Answer(const Json& members);
    /// The same for a record that derives from the envelope: the envelope's own members in it are ignored.
    void AnswerWith(const Json& response);
    /// Answers without an envelope.
    void AnswerRaw(HttpReply reply) { _raw = std::move(reply); }

    /// What has been answered so far.
    HttpReply Reply() const;

private:
    Json BodyJson() const;

    Parameters _parameters;
    Account* _account;
    Json _envelope{{"result", true}};
    std::optional<HttpReply> _raw;
};

} // namespace VEXO::Sandbox
