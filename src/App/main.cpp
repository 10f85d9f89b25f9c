/*
 * Turns the command line into options, then either prints the usage text or runs the game until
 * its stage ends. The checks of display, data folder and server come before the platform is
 * created, so a setup that cannot work ends in an exception and not in a window. Lock,
 * configuration, platform, stage and application are locals of one function, and so are released
 * in the reverse of that order.
 */
#include "App/Application.h"
#include "Engine/Base/CommandLine.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Platform.h"
#include "Engine/Scene/Stage.h"

#include <fmt/format.h>

#include <cstdlib>

#include <unistd.h>

using namespace VEXO;

namespace {

constexpr auto Usage = R"(Usage: vexo [--server URL] [--data-dir FOLDER]

  --server URL       the game server, in place of the configured one
  --data-dir FOLDER  where preferences, the remembered sign-in and caches are kept
  --developer        open on the development servers and the language choice, with the start screen's overrides;
                     the settings then lead to a trial of the match notices
  --partner          the partner's edition, whose users sign in through its messenger
  --help             this text
)";

// An empty string leaves the configured server or the default folder in place.
struct Options {
    std::string Server;
    std::string DataDirectory;
    bool WantsHelp = false;
    bool WantsDeveloperTools = false;
    bool WantsPartnerEdition = false;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    CommandLine()
        .Flag("--help", options.WantsHelp)
        .Flag("-h", options.WantsHelp)
        .Flag("--developer", options.WantsDeveloperTools)
        .Flag("--partner", options.WantsPartnerEdition)
        .Value("--server", options.Server)
        .Value("--data-dir", options.DataDirectory)
        .Parse(arguments);
    return options;
}

void Play(const Options& options) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        throw InvalidOperationError("there is no display to play on");
    // Set before the folder is asked for, so that the write check and the lock below apply to the
    // folder named.
    if (!options.DataDirectory.empty())
        Paths::SetDataDirectory(options.DataDirectory);
    const std::string folder = Paths::PersistentData();
    if (::access(folder.c_str(), W_OK) != 0)
        throw ArgumentError("cannot write to " + folder);
    // Two games on one folder would overwrite each other's sign-in, caches and database.
    const auto onlyGame = Files::ExclusiveLock::TryTake(folder + "/instance.lock");
    if (!onlyGame)
        throw InvalidOperationError("another game is running on " + folder + " (see --data-dir)");

    const auto config = Game::GameConfig::Load();
    if (!options.Server.empty())
        config->DefaultServer = options.Server;
    // Assigned either way: without the flag, a loaded configuration that has the tools on loses
    // them. The server and the edition are only ever overridden.
    config->DeveloperTools = options.WantsDeveloperTools;
    if (options.WantsPartnerEdition)
        config->SDK = Game::SDK::Dorvane;
    // Checked after the override, so `--server` alone is enough.
    if (config->DefaultServer.empty())
        throw ArgumentError("no server is configured: name one with --server, or start with ./play");

    const Platform platform(Platform::Display::Window);
    App::Application::Prepare();
    Stage stage;
    const App::Application application(config);
    // Nothing names the application again, but as a local it outlives this call.
    stage.Run();
}

} // namespace

int main(int argc, char** argv) {
    return CommandLine::Run("vexo", argc, argv, [](const std::vector<std::string>& arguments) {
        const Options options = ParseOptions(arguments);
        // Help wins over the other options and needs neither display nor folder.
        options.WantsHelp ? fmt::print("{}", Usage) : Play(options);
    });
}
