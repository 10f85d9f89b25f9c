#pragma once

#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Store/Items/HeldBeforeOpening.h"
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
    Task<bool> FindOutWhatWasOpened(CancellationToken token) override;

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

    /// The answer's records for the request, as the server sent them; empty after a failure, which marks the request
    /// doubtful where it may have been carried out all the same.
    template <class R>
    Task<std::vector<ResourceAtPath<R>>> Send(Server::MultiOpenRequest request, std::string lpVersion) {
        const auto reply = co_await ItemsApi::SendMultiUse(request, lpVersion);
        _isDoubtful = !reply.IsSuccess && reply.Error && reply.Error->MayHaveBeenCarriedOut();
        co_return ResourcesOf<R>(reply, Server::ResourceEnums::MultiItemUseResult);
    }

    /// After a request whose answer was lost and which the reloads show carried out: collects what the account gained
    /// since `before` as the answer's records of `opened` items of the item `source`; false where the gains show
    /// nothing of the kind, or the kind's answer cannot be told from them.
    virtual bool CollectGains(const HeldBeforeOpening& before, std::int64_t source, std::int64_t opened) {
        (void)before, (void)source, (void)opened;
        return false;
    }

    int CurrentIndex = 0;
    std::vector<T> _results;

private:
    bool _isDoubtful = false;
    /// What the account held before the request whose answer was lost.
    std::optional<HeldBeforeOpening> _beforeDoubtful;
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
