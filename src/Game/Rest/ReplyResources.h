#pragma once

#include "Core/DataBroker/ResourceSerializer.h"
#include "Game/Rest/Api.h"
#include "Server/ResourceEnums.h"

// Takes a call's outcome from the resource records of its reply. What a failed call, a missing record or an unreadable
// body leaves is empty; the last of these is also logged.
namespace VEXO::Game {

using ResourceReply = ApiResult<Server::ExtendedBaseResponse>;

template <class T>
using ResourceAtPath = Core::ResourceSerializer::ValueAtPath<T>;

inline bool HasResources(const ResourceReply& reply) {
    return reply.IsSuccess && !reply.Data->Resources.empty();
}

/// Calls `read` with the records, if there are any.
void ReadResources(const ResourceReply& reply, const std::function<void(const std::vector<Json>&)>& read);

/// The first record's body, whatever its name.
template <class T>
Ref<T> FirstResourceOf(const ResourceReply& reply) {
    Ref<T> body;
    ReadResources(reply, [&](const auto& records) {
        body = Core::ResourceSerializer::DeserializeResourceBody<T>(records.front());
    });
    return body;
}

/// The body of the first record of this name.
template <class T>
Ref<T> ResourceOf(const ResourceReply& reply, const Core::ResourceName& name) {
    Ref<T> body;
    ReadResources(reply,
                  [&](const auto& records) { body = Core::ResourceSerializer::GetResourceByType<T>(records, name); });
    return body;
}

/// The bodies of all records of this name that have a path.
template <class T>
std::vector<ResourceAtPath<T>> ResourcesOf(const ResourceReply& reply, const Core::ResourceName& name) {
    std::vector<ResourceAtPath<T>> bodies;
    ReadResources(
        reply, [&](const auto& records) { bodies = Core::ResourceSerializer::GetResourcesByType<T>(records, name); });
    return bodies;
}

/// Both send the request at once.
template <class T>
Task<Ref<T>> GetFirstResource(Core::Rest::RestRequest request) {
    co_return FirstResourceOf<T>(co_await GetResult<Server::ExtendedBaseResponse>(request));
}

template <class T>
Task<Ref<T>> GetResource(Core::Rest::RestRequest request, Server::ResourceEnums name) {
    co_return ResourceOf<T>(co_await GetResult<Server::ExtendedBaseResponse>(request), name);
}

} // namespace VEXO::Game
