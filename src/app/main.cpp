/*
 * Hands the command line to the engine, starting in CommonScene.
 */
#include "engine/platform/game_program.h"

int main(int argc, char** argv) {
    return duskline::RunGame({.title = "Duskline", .version = DUSKLINE_VERSION, .firstScene = "CommonScene"}, argc,
                             argv);
}
