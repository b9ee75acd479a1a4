// quorrel: the game.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/boot.h"
#include "engine/app/application.h"

// Returns 2 for a malformed size, 1 when the engine or the game fails to start, and otherwise the
// code of the run.
int main(int argc, char** argv) {
    eng::AppConfig config = quorrel::DefaultConfig();
    CLI::App cli("Quorrel: turn the glass ball, tap the toys, match three alike.", "quorrel");
    std::string size, scene;
    cli.add_option("--data-dir", config.dataDir, "Folder for the saved game (default: your data folder)");
    cli.add_option("--size", size, "Window size in pixels, such as 540x960");
    cli.add_option("--scene", scene, "Play one game type by itself, without the menus")
        ->check(CLI::IsMember({"Zandrill", "TestGame"}));
    cli.set_version_flag("--version", config.version);
    // On bad arguments, and for --help or --version, this macro prints and returns from main,
    // before any engine start.
    CLI11_PARSE(cli, argc, argv);
    // An empty size leaves the default width and height in place.
    if (!size.empty() && !quorrel::ParseSize(size, config.width, config.height)) {
        std::fprintf(stderr, "quorrel: --size takes a size such as 540x960, not '%s'.\n", size.c_str());
        return 2;
    }

    std::string error;
    if (!eng::Application::Init(config, error)) {
        std::fprintf(stderr, "quorrel: %s\n", error.c_str());
        return 1;
    }
    if (!quorrel::Boot(error, scene)) {
        // Bad content or a save in use: the player is told, and nothing is saved.
        eng::Application::ShowFatalError(error);
        // Init has succeeded by now, so this early return needs its own Shutdown, after the error
        // has been shown.
        eng::Application::Shutdown();
        return 1;
    }
    int code = eng::Application::Run();
    eng::Application::Shutdown();
    eng::Application::Exit();
    return code;
}
