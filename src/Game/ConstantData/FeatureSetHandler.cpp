/*
 * Answers whether a feature is on by following its dotted path, name by name, through the stored
 * JSON table. Ids are first turned into paths by `FeatureMap`.
 */
#include "Game/ConstantData/FeatureSetHandler.h"

#include "Engine/Base/Strings.h"

namespace VEXO::Game {

namespace {

bool DoesPathExist(const Json& table, const std::string& path) {
    const Json* token = &table;
    for (const auto& name : Strings::Split(path, "."))
        token = &token->Get(name);
    return !token->IsMissing();
}

} // namespace

bool FeatureSetHandler::CheckFeatureById(const std::string& featureId) const {
    // Fetched before the id is looked up, so that asking too early throws even for an unknown id.
    const Json& table = Table();
    const auto* path = FeatureSetConstants::FeatureMap().TryGet(featureId);
    return path && DoesPathExist(table, *path);
}

bool FeatureSetHandler::CheckFeatureByPath(const std::string& path) const {
    return DoesPathExist(Table(), path);
}

const Json& FeatureSetHandler::Table() const {
    if (!_featureSet.HasValue())
        throw InvalidOperationError("FeatureSet is not initialized");
    return _featureSet;
}

} // namespace VEXO::Game
