#include "engine/app/Application.h"
#include "game/foundation/FoundationTypes.h"

int main(int argc, char** argv) {
    eng::Application::Game game;
    game.registerTypes = [] { RegisterFoundationTypes(); };
    return eng::Application::Run(argc, argv, game);
}
