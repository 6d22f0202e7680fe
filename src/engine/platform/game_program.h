#pragma once

#include <string>

namespace duskline {

struct GameIdentity {
    std::string title;
    std::string version;
    std::string firstScene;
};

/// Reads the flags, opens the window and plays until the player quits. Gives the exit status.
int RunGame(const GameIdentity& game, int argc, char** argv);

}  // namespace duskline
