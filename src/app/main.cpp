#include "engine/app/Application.h"
#include "game/foundation/FoundationTypes.h"
#include "game/level/LevelTypesC.h"

int main(int argc, char** argv) {
    eng::Application::Game game;
    game.registerTypes = [] {
        RegisterFoundationTypes();
        RegisterLevelTypesC();
    };
    return eng::Application::Run(argc, argv, game);
}
