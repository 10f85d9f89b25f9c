/*
 * Looks up texts in the sample's JSON settings, which are read and parsed once, at the first
 * lookup; later edits to the file show only after a restart.
 */
#include "Sample/SampleConfig.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Json.h"

namespace VEXO::Sample {
namespace {

const Json& Config() {
    // A file that can't be read counts as an empty object, and one that doesn't parse as a default
    // Json.
    static const Json config =
        Json::TryParse(Files::Read(Paths::Content() + "/config/SampleApp.json").value_or("{}")).value_or(Json());
    return config;
}

std::string Text(const Json& value) {
    // A number or object is not converted: it gives an empty text.
    return value.IsString() ? value.AsString() : std::string();
}

} // namespace

std::string SampleConfig::ServiceKey(const std::string& environment) {
    return Text(Config()["serviceKeys"][environment]);
}

std::string SampleConfig::EditorServiceKey() {
    return Text(Config()["editorServiceKey"]);
}

std::string SampleConfig::AnalyticsUserKey() {
    return Text(Config()["analyticsUserKey"]);
}

std::string SampleConfig::FallbackValidationUrl() {
    return Text(Config()["fallbackValidationUrl"]);
}

} // namespace VEXO::Sample
