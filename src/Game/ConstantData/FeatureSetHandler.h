#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Json/Json.h"
#include "Game/ConstantData/FeatureSetConstants.h"

namespace VEXO::Game {

/// The server's feature switches, as they were when the static data was loaded. A feature is on when its dotted path
/// exists in the table, whatever its value. Asking before `Initialize` throws.
class FeatureSetHandler final : public Core::IService {
public:
    void Initialize(Json featureSet) { _featureSet = std::move(featureSet); }

    /// An unknown id is off.
    bool CheckFeatureById(const std::string& featureId) const;
    bool CheckFeatureByPath(const std::string& path) const;

private:
    const Json& Table() const;

    Json _featureSet;
};

inline bool IsFeatureOn(const std::string& featureId) {
    return Core::ServiceLocator::Get<FeatureSetHandler>().CheckFeatureById(featureId);
}

} // namespace VEXO::Game
