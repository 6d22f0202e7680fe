#pragma once

#include "engagement/profile/item_data.h"

namespace duskline {

class ProfileMenu;

/// Keeps the player's profile: stores it, shows it on the menu, and tells the rest of the game.
class ProfileManager final : public Component {
public:
    Event<ProfileInfo> OnProfileInfoUpdateEvent;

    const ProfileInfo& GetProfileInfo() const { return profileInfo; }
    /// Both are empty for a type of item that has no data.
    Asset<ItemData> GetItemData(ItemType type) const;
    Asset<Sprite> GetItemResource(ItemType type, int index) const;
    void SetupXp(int level, int currentXp, int maxXp);
    /// Gains at most one level a call.
    void AddXP(int amount);
    void SetLeague(const Asset<Sprite>& leagueIcon, const std::string& leagueName);
    void ShowMenu();
    void HideMenu();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void LoadData();
    void SaveData() const;
    void OnPayerNameChanged(std::string playerName);
    void OnItemClickEvent(ItemInfo iconInfo);
    void UpdatePlayerProfile();
    void UpdateItemResource();
    void Publish() const;

    Ref<ProfileMenu> profileMenu;
    std::vector<Asset<ItemData>> itemData;
    ProfileInfo profileInfo;
};

}  // namespace duskline
