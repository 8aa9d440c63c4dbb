#include "engine/app/Application.h"

int main(int argc, char** argv) {
    eng::Application::Game game;
    return eng::Application::Run(argc, argv, game);
}
