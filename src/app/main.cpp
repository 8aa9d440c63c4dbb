#include <exception>

#include "engine/app/Application.h"
#include "game/foundation/TableCheck.h"
#include "game/level/GameTypes.h"
#include "game/menu/MenuTypes.h"

int main(int argc, char** argv) {
    eng::Application::Game game;
    game.registerTypes = [] {
        RegisterGameTypes();
        RegisterMenuTypes();
    };
    // Broken tables stop start-up with the table and the rule they break, before any screen reads them.
    game.check = []() -> std::string {
        try {
            RequireValidDataTables();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    };
    return eng::Application::Run(argc, argv, game);
}
