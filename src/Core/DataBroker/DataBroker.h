#pragma once

#include "Core/DataBroker/ResourceSerializer.h"
#include "Engine/Tasks/Task.h"

#include <unordered_map>

namespace VEXO::Core {

/// Carries the server's resource records to the handlers that are connected to their names, and its clock to the one
/// listener. Main thread only.
///
/// Batches that share a name are applied one after another, in the order in which they were forwarded. A handler's
/// current value is never changed: its callback gets a new value that shares the untouched parts. A whole new value is
/// decoded on a worker, without asking the getter.
class DataBroker : public Lifetime {
public:
    ~DataBroker() override { EndLifetime(); }

    /// Completes when every callback has had its result: name by name, in the order of each name's first record.
    /// A handler that cannot apply its records is skipped with a warning. After a cancellation nothing is delivered,
    /// and the task still succeeds. It fails only when a callback throws.
    ///
    /// Whole new values are decoded at once, and nothing goes further before `release` has ended: a reply that came
    /// early waits there for what its handlers need, and later batches of the same names wait behind it.
    Task<> ForwardData(std::vector<Json> records, CancellationToken token = {}, Task<> release = CompletedTask());

    /// The getter returns a `T`, and the callback takes one. They are kept as they are given, not wrapped twice.
    template <class T, class Getter, class Callback>
    void ConnectToResource(const ResourceName& resourceName, Getter existingValueGetter, Callback callback) {
        ResourceHandler handler = MakeHandler<T>(std::move(existingValueGetter));
        handler.Consume = [callback = std::move(callback)](const Value& value) { callback(Take<T>(value)); };
        AddResourceHandler(resourceName, std::move(handler));
    }

    /// The processor starts on the main thread, and may hand its heavy part to a worker.
    template <class T, class Processed>
    void ConnectToResource(const ResourceName& resourceName, std::function<T()> existingValueGetter,
                           std::function<Task<Processed>(T)> processor, std::function<void(Processed)> callback) {
        ResourceHandler handler = MakeHandler<T>(std::move(existingValueGetter));
        handler.Process = [processor](const Value& value, const Value&) { return Erase(processor(Take<T>(value))); };
        handler.Consume = [callback](const Value& value) { callback(Take<Processed>(value)); };
        AddResourceHandler(resourceName, std::move(handler));
    }

    /// As that, with work that changes nothing and needs nothing that the release brings, such as reading the shipped
    /// tables: `ahead` starts it on the main thread as soon as a whole new value is decoded while the release still
    /// holds it, and the processor gets what it gave. It gets nothing for a value that did not wait.
    template <class T, class Ahead, class Processed>
    void ConnectToResource(const ResourceName& resourceName, std::function<T()> existingValueGetter,
                           std::function<Ahead(const T&)> ahead,
                           std::function<Task<Processed>(T, std::optional<Ahead>)> processor,
                           std::function<void(Processed)> callback) {
        ResourceHandler handler = MakeHandler<T>(std::move(existingValueGetter));
        handler.Ahead = [ahead](const Value& value) {
            return Value(std::make_shared<Ahead>(ahead(*static_cast<const T*>(value.get()))));
        };
        handler.Process = [processor](const Value& value, const Value& started) {
            return Erase(processor(Take<T>(value), started ? std::optional(Take<Ahead>(started)) : std::nullopt));
        };
        handler.Consume = [callback](const Value& value) { callback(Take<Processed>(value)); };
        AddResourceHandler(resourceName, std::move(handler));
    }

    /// Replaces the earlier listener.
    void ConnectToSyncTime(std::function<void(std::int64_t)> listener) { _timestampListener = std::move(listener); }
    void SynchronizeTime(std::int64_t timestamp) const;

private:
    /// A resource or a processed result, without its type.
    using Value = std::shared_ptr<void>;
    /// Hands one handler's result to its callback.
    using Flush = std::function<void()>;

    struct ResourceHandler {
        const Shape* Type;
        Value (*Create)();
        std::function<Value()> Get;
        std::function<Value(const Value&)> Ahead;
        /// The value, and what `Ahead` gave for it or null.
        std::function<Task<Value>(const Value&, const Value&)> Process;
        std::function<void(const Value&)> Consume;
    };

    struct ResourceQueue {
        std::vector<Ref<ResourceHandler>> Handlers;
        /// Completes when the newest batch with this name has been flushed.
        Task<> Released = CompletedTask();
    };

    template <class T, class Getter>
    static ResourceHandler MakeHandler(Getter getter) {
        return {&ShapeOf<T>(), [] { return Value(std::make_shared<T>()); },
                [getter = std::move(getter)] { return Value(std::make_shared<T>(getter())); }};
    }

    template <class T>
    static T Take(const Value& value) {
        return std::move(*static_cast<T*>(value.get()));
    }

    template <class T>
    static Task<Value> Erase(Task<T> task) {
        co_return std::make_shared<T>(co_await std::move(task));
    }

    void AddResourceHandler(const ResourceName& resourceName, ResourceHandler handler);
    Task<Flush> ProcessResources(Ref<ResourceHandler> handler, std::vector<Json> records, Task<> turn,
                                 CancellationToken token, Task<> release);

    std::function<void(std::int64_t)> _timestampListener;
    std::unordered_map<std::string, ResourceQueue> _queues;
};

} // namespace VEXO::Core
