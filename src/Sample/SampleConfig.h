#pragma once

#include <string>

namespace VEXO::Sample {

/// The sample app's keys and addresses, from content/config/SampleApp.json. None of them is a real one; a missing file
/// or member gives empty texts.
struct SampleConfig {
    /// The service key of the server environment named "Live", "Stage" or "Dev".
    static std::string ServiceKey(const std::string& environment);
    /// What the editor hands the platform at start.
    static std::string EditorServiceKey();
    /// The session id with which the analytics user is set.
    static std::string AnalyticsUserKey();
    /// Where a login token is validated when the platform names no sample server.
    static std::string FallbackValidationUrl();
};

} // namespace VEXO::Sample
