/*
 * Changes settings through the panel's own controls and checks the audio manager, the setting
 * manager and, after a restart, what was stored.
 */
#include "core/settings/setting_manager.h"
#include "economy/economy_test.h"
#include "engine/platform/device.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_slider.h"
#include "lobby/settings/setting_menu.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

class SettingsTest : public EconomyTest {
protected:
    static void Flip(const std::string& row) {
        // Clicks the button directly, so no touch has to find the row on the screen.
        Scenes::FindObject("SettingsPanel/" + row + "/Flip")->Get<UiButton>()->Click();
    }
};

TEST_F(SettingsTest, ChangesApplyAtOnceAndAreStoredWhenThePanelCloses) {
    EXPECT_TRUE(Records::Exists("setting_data"));
    // The round without closing comes first: it stores nothing, so the second also starts from a
    // volume of 0.5 with auto shoot on, and its flips lead to 0 and off.
    for (const bool closes : {false, true}) {
        Game().settingMenu->Show();
        Flip("Music");
        Flip("AutoShoot");
        EXPECT_EQ(AudioManager::Instance->musicVolume, 0);
        if (closes) Game().settingMenu->Hide();

        Restart();
        EXPECT_EQ(AudioManager::Instance->musicVolume, closes ? 0 : 0.5f);
        EXPECT_EQ(Game().settingManager->GetSelectedControl(), !closes);
    }
}

TEST_F(SettingsTest, ANearlySilentVolumeFlipsToFull) {
    Game().settingMenu->Show();
    const Ref<UiSlider> slider = Scenes::FindObject("SettingsPanel/Sounds/Slider")->Get<UiSlider>();
    // A volume of 0.08 counts as off, so the flip goes to 1 and not to 0, and the slider must
    // follow.
    slider->SetValue(0.08f);
    Flip("Sounds");
    EXPECT_EQ(AudioManager::Instance->sfxVolume, 1);
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(SettingsTest, OnlyTheLobbyOffersTheCommunityAndOnlyWithAnAddress) {
    SettingMenu& menu = *Game().settingMenu;
    menu.communityLink = "https://duskline.example/community";
    menu.ToggleHomeButton(false);
    menu.Show();
    const Ref<UiButton> button = Scenes::FindObject("SettingsPanel/CommunityButton")->Get<UiButton>();
    std::string opened;
    Device::OnOpenLinkEvent().Subscribe(&menu, [&](const std::string& url) { opened = url; });
    button->Click();
    EXPECT_EQ(opened, menu.communityLink);

    // The address is still set here, so the button can be hidden only because this is not the
    // lobby.
    menu.ToggleHomeButton(true);
    EXPECT_FALSE(button->IsActive());
    // The address goes before the switch back to the lobby, which is when the button must be found
    // to have nowhere to lead.
    menu.communityLink.clear();
    menu.ToggleHomeButton(false);
    EXPECT_FALSE(button->IsActive());
}

}  // namespace
}  // namespace duskline
