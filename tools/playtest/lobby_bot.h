#pragma once

#include "playtest/menu_bot.h"

namespace duskline {

/// Does a sensible player's errands in the lobby. It reads prices and stock from the game, and acts by touches.
class LobbyBot {
public:
    explicit LobbyBot(Playthrough& game) : menus(game) {}

    /// From the map and back to it.
    void RunErrands();

private:
    void OpenChests();
    void TakeNewestGun();
    void TakeNewestCharacter();
    void UpgradeGun();
    void UpgradeCharacter();
    void BuyMedkit();
    void WearGear();

    MenuBot menus;
};

}  // namespace duskline
