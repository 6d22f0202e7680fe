/*
 * Checks that the loading screen shows the selected weapon, with its current skin, in the holder
 * on the screen. The selection is changed through the weapon data manager, and the screen is then
 * shown again and watched until the expected model appears.
 */
#include "combat/guns/weapon_data_manager.h"
#include "combat/weapons/weapon_body.h"
#include "core/loading/ui_loading_screen.h"
#include "core/progression/level_progression_manager.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"

namespace duskline {
namespace {

class LoadingScreenTest : public GameTest {
protected:
    /// The model of the gun in the wayfarer's hands on the loading screen, once it is that one.
    std::string GunShownOnLoad(const std::string& expected) {
        Game().levelProgressionManager->uiLoadingScreen->ShowLoadingScreen({}, 0.1f);
        const Ref<SceneObject> holder = Scenes::FindObject("LoadingScreen/GunHolder");
        const auto shown = [&] {
            const std::vector<Ref<WeaponBody>> guns = holder->GetAllInChildren<WeaponBody>();
            // A name is given for exactly one gun. While an old gun still hangs beside the new one
            // the result is empty, so a gun that is never removed fails the test.
            return guns.size() == 1 ? guns[0]->Get<MeshRenderer>()->model.Name() : std::string();
        };
        // A timeout is not reported here: the model shown at that moment is returned, and the
        // caller's comparison fails with its name.
        RunUntil([&] { return shown() == expected; }, 5);
        return shown();
    }
};

TEST_F(LoadingScreenTest, TheWayfarerHoldsTheGunThePlayerCarriesInItsSkin) {
    StartGame();
    WeaponDataManager& guns = *Game().weaponDataManager;
    guns.SetSelectedWeapon(GunType::Sniper);
    EXPECT_EQ(GunShownOnLoad("guns/sniper"), "guns/sniper");

    guns.SetSelectedWeapon(GunType::M4);
    guns.GetWeaponDataOfType(GunType::M4)->SetCurrentSkin(1);
    EXPECT_EQ(GunShownOnLoad("guns/skins/m4_jungle"), "guns/skins/m4_jungle")
        << "the gun before is gone, and the skin is worn";
}

}  // namespace
}  // namespace duskline
