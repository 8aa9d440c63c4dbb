#include "engine/app/Application.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/services/FoundationServiceTypes.h"

int main(int argc, char** argv) {
    eng::Application::Game game;
    game.registerTypes = [] {
        RegisterFoundationTypes();
        RegisterFoundationUiTypes();
        RegisterFoundationServiceTypes();
    };
    return eng::Application::Run(argc, argv, game);
}
