#pragma once

#include "playtest/menu_bot.h"

namespace duskline {

/// Does a sensible player's errands in the lobby. It reads prices and stock from the game, and acts by touches.
class LobbyBot {
public:
    explicit LobbyBot(Playthrough& game) : menus(game) {}

    /// Each starts on the map and returns to it.
    void TakeWhatIsFree();
    void Spend();

private:
    void Run(std::initializer_list<void (LobbyBot::*)()> errands);
    void OpenChests();
    void StartChestTimer();
    void TakeNewestGun();
    void TakeNewestCharacter();
    void UpgradeGun();
    void UpgradeCharacter();
    void BuyMedkit();
    void WearGear();

    MenuBot menus;
};

}  // namespace duskline
