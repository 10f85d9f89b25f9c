#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Base/ObjectPool.h"
#include "Engine/Scene/Node.h"

#include <map>

namespace VEXO::Core::UI {

enum class SpinnerType { CdnImageSpinnerDefault };

/// Lends small spinners to widgets that wait for content. A spinner centres itself in whatever it is put into.
class SpinnersPool final : public IService {
public:
    SpinnersPool();

    /// An active spinner, for the caller to give a parent.
    Node Get(SpinnerType type);
    /// Takes back a spinner, even one that was destroyed with its borrower.
    void Release(SpinnerType type, const Node& instance);

private:
    ObjectPool<Node>& PoolOf(SpinnerType type);

    Node _holder;
    std::map<SpinnerType, ObjectPool<Node>> _pools;
};

} // namespace VEXO::Core::UI
