#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/foundation/TableCheck.h"
#include "game/level/GameTypes.h"
#include "game/menu/MenuTypes.h"

int main(int argc, char** argv) {
    eng::Application::Game game;
    game.registerTypes = [] {
        RegisterGameTypes();
        RegisterMenuTypes();
    };
    game.check = []() -> std::string {
        try {
            // Without its save key the game could neither read nor keep the player's progress.
            // The other settings each fail where they are used; they are named here once.
            const eng::Settings settings = eng::Settings::Load();
            for (const std::string& problem : settings.Problems()) eng::Log::Error(problem);
            // Broken tables stop start-up with the table and the rule they break, before any screen reads them.
            RequireValidDataTables();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    };
    return eng::Application::Run(argc, argv, game);
}
