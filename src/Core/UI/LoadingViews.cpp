#include "Core/UI/LoadingViews.h"

#include "Core/UI/ComponentEx.h"
#include "Core/UI/LoadingOverlayService.h"

namespace VEXO::Core::UI {
namespace {

const std::map<SpinnerType, std::string> SpinnerLayouts{{SpinnerType::CdnImageSpinnerDefault, "ImageSpinner"}};

/// Shows the overlay for as long as the service says so.
class LoadingOverlayManager final : public ComponentEx {
    void OnCreate() override {
        Observe(ServiceLocator::Get<LoadingOverlayService>().IsOverlayActive().Observe(),
                [this](bool isActive) { _overlay->SetActive(isActive); });
    }

    Bound<Node> _overlay{this, "overlay"};
};
VEXO_COMPONENT(LoadingOverlayManager)

} // namespace

SpinnersPool::SpinnersPool() : _holder(Node::Create("SpinnersPoolHolderTransform", Node::Canvas())) {
    _holder.SetActive(false);
}

Node SpinnersPool::Get(SpinnerType type) {
    Node spinner;
    // One that came back while its borrower was being destroyed may be gone by now.
    while (!spinner)
        spinner = PoolOf(type).Get();
    spinner.SetActive(true);
    return spinner;
}

void SpinnersPool::Release(SpinnerType type, const Node& instance) {
    if (!instance || !_holder)
        return;
    instance.SetParent(_holder);
    instance.Rect().SetScale(1);
    instance.SetActive(false);
    PoolOf(type).Release(instance);
}

ObjectPool<Node>& SpinnersPool::PoolOf(SpinnerType type) {
    const auto create = [this, type] { return Template::Load(SpinnerLayouts.at(type)).Instantiate(_holder); };
    return _pools.try_emplace(type, ObjectPool<Node>::Hooks{.Create = create}).first->second;
}

} // namespace VEXO::Core::UI
