#pragma once

#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/MultiOpen/MultiOpenActions.h"

namespace VEXO::Game {

/// Steps through a batch's requests and collects what each answer gave; `T` is one collected element. Each kind of
/// item adds its call, the check of its answer and the way the answer is collected.
template <class T>
class MultiOpenerBase : public IMultiItemOpener {
public:
    using AnyAction = Core::Store::AnyAction;

    MultiOpenerBase(std::vector<Server::MultiOpenRequest> requests, std::string lpVersion)
        : _requests(std::move(requests)), _lpVersion(std::move(lpVersion)) {}

    float Progress() const override { return _progress; }

    Task<AnyAction> ProgressOpening(CancellationToken token) override;

    std::int64_t OpenItemCount() const override {
        std::int64_t count = 0;
        for (const auto& request : _requests)
            for (const auto& entry : request.Items)
                count += entry.Count;
        return count;
    }

    const std::vector<T>& Results() const { return _results; }

protected:
    /// Sends the request at `CurrentIndex`; true when its answer was usable and is collected.
    virtual Task<bool> ProgressInternal(const Server::MultiOpenRequest& request, const std::string& lpVersion) = 0;

    /// The answer's records for the request, as the server sent them; empty after a failure.
    template <class R>
    Task<std::vector<ResourceAtPath<R>>> Send(const Server::MultiOpenRequest& request, const std::string& lpVersion) {
        return Core::ServiceLocator::Get<ItemsApi>().UseMultiItem<R>(request, lpVersion);
    }

    int CurrentIndex = 0;
    std::vector<T> _results;

private:
    std::vector<Server::MultiOpenRequest> _requests;
    std::string _lpVersion;
    float _progress = 0.f;
};

/// The item code that a record of the answer belongs to; none when the path is no number.
std::optional<std::int64_t> SourceItemCodeOf(const std::string& path);

/// Makes the opener for the items' type.
class MultiItemOpenerFactory {
public:
    /// None for a type that cannot be opened in a batch.
    static Ref<IMultiItemOpener> CreateOpener(const std::vector<Ref<ItemExpanded>>& items,
                                              std::vector<Server::MultiOpenRequest> requests, std::string lpVersion);
};

} // namespace VEXO::Game
