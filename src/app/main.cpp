#include "engine/app/Application.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/services/FoundationServiceTypes.h"
#include "game/level/LevelTypesC.h"

int main(int argc, char** argv) {
    eng::Application::Game game;
    game.registerTypes = [] {
        RegisterFoundationTypes();
        RegisterFoundationServiceTypes();
        RegisterLevelTypesC();
    };
    return eng::Application::Run(argc, argv, game);
}
