#pragma once

#include "economy/resources/resource_info.h"
#include "playtest/menu_bot.h"

namespace duskline {

/// Does a sensible player's errands in the lobby. It reads prices and stock from the game, and acts by touches.
class LobbyBot {
public:
    explicit LobbyBot(Playthrough& game) : menus(game) {}

    /// Each starts on the map and returns to it.
    void TakeWhatIsFree();
    void Spend();
    /// As a person who spends what they earn: also on their gear, and on what the shop gives away.
    void SpendAsPerson();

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
    void UpgradeGear();
    void MergeGear();
    void ClaimFreeDeals();
    /// Opens the card of an item of gear on the wayfarer tab.
    bool OpenGearCard(const ResourceInfoPtr& item);

    MenuBot menus;
};

}  // namespace duskline
