/*
 * Reads from the game's managers what there is to do in the lobby, and does it by tapping through
 * the menus. Each entry point hands Run a list of errands, which it carries out in order, going
 * home after each. An errand first checks whether it has anything to do, and gives up before the
 * first tap if not; after that, a failed tap mostly ends its chain. Errands pass nothing on to
 * each other but the state of the game, which each reads afresh.
 */
#include "playtest/lobby_bot.h"

#include <ranges>

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/chest_screens/chest_info_panel.h"
#include "economy/chest_screens/chest_slot.h"
#include "economy/chest_screens/ui_chest_slot_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/gear/gear_rules.h"
#include "economy/gear/gears_manager.h"
#include "economy/merge/ui_mergable_resource_view.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui_button.h"
#include "lobby/characters/ui_character_selection_item.h"
#include "lobby/gear/ui_gear_holder.h"
#include "lobby/shop/daily_deal_button.h"
#include "lobby/weapons/ui_weapon_item.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

GameManager& Game() {
    return *GameManager::Instance;
}

bool CanPay(const Cost& cost) {
    return Game().resourceManager->IsAmountAvailable(cost);
}

// Newest means last in the manager's list among the unlocked ones, hence the search from the back.
// Relies on at least one gun being unlocked.
Asset<WeaponData> NewestGun() {
    const auto guns = Game().weaponDataManager->GetAllPlayerWeaponDataList() | std::views::reverse;
    return *std::ranges::find_if(guns, [](const auto& gun) { return gun->IsUnlocked(); });
}

Asset<PlayableCharacterData> NewestCharacter() {
    Asset<PlayableCharacterData> newest = Game().playableCharacterManager->GetSelectedPlayableCharacterData();
    for (const CharacterUnlockInfo& entry : Game().playableCharacterManager->GetUnlockData().CharacterUnlockInfoList) {
        // Later entries replace earlier ones, so the last unlocked one wins. Entries with an
        // unlock level of 0 are passed over, and if none is left the selected character stands,
        // which leaves TakeNewestCharacter nothing to do.
        if (entry.UnlockLevel > 0 && entry.playableCharacterData->isUnlocked) newest = entry.playableCharacterData;
    }
    return newest;
}

/// Three alike entries of the merge list, or none.
std::vector<Ref<UIMergableResourceView>> MergeGroup() {
    std::vector<Ref<UIMergableResourceView>> entries;
    const auto lists = ObjectsNamed("MergeList");
    for (const auto& view : Scenes::FindAll<UIMergableResourceView>()) {
        const auto holds = [&](const Ref<SceneObject>& list) {
            return view->GetTransform()->IsWithin(list->GetTransform());
        };
        // Views outside a merge list are left out, as are those without a resource, since the
        // comparison below dereferences it.
        if (view->resourceInfo && std::ranges::any_of(lists, holds)) entries.push_back(view);
    }
    for (const auto& first : entries) {
        std::vector<Ref<UIMergableResourceView>> group;
        for (const auto& other : entries) {
            if (AreAlike(*first->resourceInfo, *other->resourceInfo)) group.push_back(other);
        }
        if (std::ssize(group) >= itemsPerMerge && CanMergeHigher(*first->resourceInfo)) {
            // Of five alike entries only the first three are returned, as many as one merge takes.
            group.resize(itemsPerMerge);
            return group;
        }
    }
    return {};
}

ResourceInfoPtr GearForEmptySlot() {
    const GearsManager& gear = *Game().gearsManager;
    for (const ResourceType type : gear.GetGearUnlockTypes()) {
        // Availability is checked first because back() needs a list with something in it.
        if (!gear.GetSelectedOfType(type) && gear.IsGearAvailableByType(type))
            return gear.GetAvailableGearsOfType(type).back();
    }
    return nullptr;
}

}  // namespace

void LobbyBot::TakeWhatIsFree() {
    Run({&LobbyBot::OpenChests, &LobbyBot::StartChestTimer, &LobbyBot::TakeNewestGun, &LobbyBot::TakeNewestCharacter,
         &LobbyBot::WearGear});
}

void LobbyBot::Spend() {
    Run({&LobbyBot::UpgradeGun, &LobbyBot::UpgradeCharacter, &LobbyBot::BuyMedkit});
}

// The order sets the priority: each errand checks its price only when its turn comes, so an
// earlier purchase can leave too little for a later one.
void LobbyBot::SpendAsPerson() {
    Run({&LobbyBot::MergeGear, &LobbyBot::UpgradeGun, &LobbyBot::UpgradeCharacter, &LobbyBot::UpgradeGear,
         &LobbyBot::BuyMedkit, &LobbyBot::ClaimFreeDeals});
}

void LobbyBot::Run(std::initializer_list<void (LobbyBot::*)()> errands) {
    for (const auto errand : errands) {
        (this->*errand)();
        // An errand may return early from whatever screen it has reached; this lets the next one
        // start from home regardless.
        menus.GoHome();
    }
}

void LobbyBot::OpenChests() {
    for (const Ref<ChestSlot>& slot : Scenes::FindAll<ChestSlot>()) {
        if (slot->isEmpty() || !slot->isChestReadyToOpen()) continue;
        // Passes a lookup rather than a point, so that the button is located while the tap is
        // being made.
        menus.Tap([slot] { return ReachObject(slot->button->GetObject()); });
        menus.GoHome();
    }
}

void LobbyBot::StartChestTimer() {
    for (const Ref<UIChestSlotManager>& row : Scenes::FindAll<UIChestSlotManager>()) {
        const auto waiting = std::ranges::find_if(row->ChestSlots, [](const auto& slot) { return !slot->isEmpty(); });
        // A running timer ends the whole errand, so no second one is started beside it.
        if (waiting == row->ChestSlots.end() || row->isAnyChestSlotTimerRunning()) return;
        menus.Tap([waiting] { return ReachObject((*waiting)->button->GetObject()); });
        // The start button belongs to the info panel, so the chest has to be tapped first.
        menus.Tap([row] { return ReachObject(row->chestInfoPanel->ChestUnlockStartButton->GetObject()); });
    }
}

void LobbyBot::TakeNewestGun() {
    const auto newest = NewestGun();
    if (newest == Game().weaponDataManager->GetSelectedWeaponData() || !menus.Tap("InventoryTab")) return;
    // The cards are looked up only after the tab has been opened.
    for (const auto& card : Scenes::FindAll<UIWeaponItem>()) {
        if (card->Weapon_Data == newest) menus.ScrollAndTap(card->GetObject(), {0.8f, 0.2f}, {-0.4f, 0});
    }
    menus.Tap("GunActions/Equip");
}

void LobbyBot::TakeNewestCharacter() {
    const auto newest = NewestCharacter();
    // Compared before any tap, so a lobby that already has the newest character selected is left
    // untouched.
    if (newest == Game().playableCharacterManager->GetSelectedPlayableCharacterData()) return;
    if (!menus.Tap("WayfarerTab")) return;
    menus.Tap("WayfarersButton");
    for (const auto& card : Scenes::FindAll<UICharacterSelectionItem>()) {
        if (card->data == newest) menus.ScrollAndTap(card->GetObject(), {0.5f, 0.1f}, {0, 0.15f});
    }
    menus.Tap("CharacterActions/Equip");
}

void LobbyBot::UpgradeGun() {
    const auto gun = Game().weaponDataManager->GetSelectedWeaponData();
    if (gun->IsFullyUpgraded() || !CanPay(gun->UpgradeRequirementAmountList())) return;
    // Pays once per errand, however many upgrades could be afforded.
    if (menus.Tap("InventoryTab")) menus.Tap("GunActions/Pay");
}

void LobbyBot::UpgradeCharacter() {
    const auto character = Game().playableCharacterManager->GetSelectedPlayableCharacterData();
    if (character->IsFullyMaxedOut() || !CanPay(character->UpgradeRequirementAmountList())) return;
    if (menus.Tap("WayfarerTab")) menus.Tap("QuickUpgrade/Pay");
}

void LobbyBot::BuyMedkit() {
    constexpr ResourceType medkit = ResourceType::MedkitConsumable;
    const ConsumableManager& supplies = *Game().consumableManager;
    // Buys only when none is left, so a stock of one is not added to.
    if (!supplies.IsConsumableUnlock(medkit) || supplies.GetConsumableCount(medkit) > 0) return;
    // The price is looked up only for a medkit known to be unlocked.
    if (!CanPay(supplies.consumableUnlockData->Find(medkit)->Price())) return;
    if (menus.Tap("WayfarerTab") && menus.Tap("MedkitCard")) menus.Tap("BuyConsumable");
}

void LobbyBot::WearGear() {
    // Gives one item at most, so two empty slots take two runs to fill.
    const ResourceInfoPtr item = GearForEmptySlot();
    if (item && OpenGearCard(item)) menus.Tap("EquipGear");
}

// Opens the tab itself and therefore has to start where that can be reached. False if the tab, the
// item's card or the tap on it fails, and then no button of the card should be tapped.
bool LobbyBot::OpenGearCard(const ResourceInfoPtr& item) {
    if (!menus.Tap("WayfarerTab")) return false;
    const auto cards = Scenes::FindAll<UiGearHolder>();
    const auto card = std::ranges::find(cards, item, [](const auto& holder) { return holder->resourceInfo; });
    return card != cards.end() && menus.ScrollAndTap((*card)->GetObject(), {0.5f, 0.2f}, {0, 0.2f});
}

void LobbyBot::UpgradeGear() {
    const GearsManager& gear = *Game().gearsManager;
    for (const ResourceType type : gear.GetGearUnlockTypes()) {
        const ResourceInfoPtr item = gear.GetSelectedOfType(type);
        // Tested anew for each type, as the upgrade before it may have used up what this one
        // costs.
        if (!item || item->IsAtMaxLevel() || !CanPay(item->UpgradeCost())) continue;
        if (OpenGearCard(item)) menus.Tap("UpgradeGear");
        // OpenGearCard starts from the tab again for the next type, so the open card has to be
        // left first.
        menus.GoHome();
    }
}

void LobbyBot::MergeGear() {
    const GearsManager& gear = *Game().gearsManager;
    const ResourceList& items = gear.allMergeableResourceInfos;
    const auto canMerge = [&](const ResourceInfoPtr& item) {
        return CanMergeHigher(*item) && HasMergeGroup(items, *item);
    };
    // The managers' list tells whether any merge is possible before the menus are opened for it.
    if (std::ranges::none_of(items, canMerge) || !menus.Tap("WayfarerTab") || !menus.Tap("OpenMerge")) return;
    // MergeGroup reads the entries on display, so it comes after the merge screen is opened. Only
    // one group is merged per errand: of six alike items, three are left for another run.
    for (const auto& entry : MergeGroup()) menus.ScrollAndTap(entry->GetObject(), {0.5f, 0.25f}, {0, 0.15f});
    // CONTINUE is waited for only if the merge was confirmed.
    if (menus.Tap("ConfirmMerge")) menus.Tap([] { return ReachButton("CONTINUE"); });
    menus.Tap("MergeBack");
}

void LobbyBot::ClaimFreeDeals() {
    for (const auto& deal : Scenes::FindAll<DailyDealButton>()) {
        // The button is found by its caption, and only once the shop is open; the deal object
        // serves just to tell whether something is available.
        if (!deal->isAvailable() || !menus.Tap("ShopTab") || !menus.Tap([] { return ReachButton("FREE"); })) return;
        menus.GoHome();
    }
}

}  // namespace duskline
