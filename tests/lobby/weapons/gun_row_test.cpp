/*
 * Opens the lobby's weapons page from saved progress and measures where the row of gun cards has
 * come to rest. OpenWeaponsPage writes the progress, starts the game, finishes the tutorials and
 * taps the inventory tab; Cuts then compares the cards' screen areas with the viewport's. A
 * preference that a test needs must be written before OpenWeaponsPage, since the game starts
 * inside it.
 */
#include "combat/guns/weapon_data_manager.h"
#include "core/game_constant.h"
#include "core/progression/level_progression_manager.h"
#include "engagement/tutorials/tutorial_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "support/game_test.h"

namespace duskline {
namespace {

class GunRowPage : public GameTest {
protected:
    void OpenWeaponsPage(int levelsWon) {
        Preferences::SetInt("level_system_IncrementalCurrentLevel", levelsWon);
        Preferences::SetInt("level_system_currentLevel", 2);
        StartGame();
        Game().tutorialManager->CompleteAllTutorial();
        Game().LoadLobby();
        ASSERT_TRUE(RunUntil([] { return UILobbyManager::Instance && !Game().levelProgressionManager->IsLoading(); }));
        RunFor(1);
        const Ref<UiRect> tab = Scenes::FindObject("InventoryTab")->Get<UiRect>();
        // value() throws when the tab has no visible centre, so the test stops here instead of
        // pressing somewhere else.
        InputFeed::Press(Use<UiSystem>().VisibleCentre(tab).value());
        Frames();
        InputFeed::Release();
        RunFor(1.5f);
    }

    /// The cards that the row's viewport cuts at its left edge, and whether the card of `gun` shows whole.
    static std::pair<std::vector<std::string>, bool> Cuts(const std::string& gun) {
        const Rect view = Scenes::FindObject("Sheet/Guns/Viewport")->Get<UiRect>()->ScreenArea();
        std::vector<std::string> cut;
        bool whole = false;
        for (const Ref<Transform>& card :
             Scenes::FindObject("Sheet/Guns/Viewport/Content")->GetTransform()->Children()) {
            Rect area = UiRect::From(card.Get())->ScreenArea();
            const Ref<Transform> tag = card->Find("Tag");
            if (tag && tag->IsActive()) {
                const Rect tagArea = UiRect::From(tag.Get())->ScreenArea();
                // The width is set before the left edge moves, because Max() depends on both. A
                // card from 100 to 300 with a tag starting at 90 becomes 210 wide from 90, and its
                // right edge stays at 300.
                area.size.x = area.Max().x - tagArea.min.x;
                area.min.x = tagArea.min.x;
            }
            // A card scrolled out entirely is not cut, and half a unit is allowed for rounding.
            // With the viewport starting at 50, a card from 40 to 120 is cut, while one from 49.6
            // to 120 or from -60 to 50 is not.
            if (area.min.x < view.min.x - 0.5f && area.Max().x > view.min.x + 0.5f) cut.push_back(card->Name());
            if (card->Name() == gun + "Card")
                whole = area.min.x >= view.min.x - 0.5f && area.Max().x <= view.Max().x + 0.5f;
        }
        return {cut, whole};
    }
};

TEST_F(GunRowPage, OpensOnTheNewestGunWithNoCardCutAtTheLeft) {
    OpenWeaponsPage(14);
    const auto [cut, whole] = Cuts("M4");
    EXPECT_THAT(cut, testing::IsEmpty());
    EXPECT_TRUE(whole);
}

TEST_F(GunRowPage, OpensOnTheSelectedGunWithNoCardCutAtTheLeft) {
    // Marks these guns as already shown, so that the saved selection decides where the row opens,
    // not a gun that still counts as new.
    for (const std::string gun : {"Handgun", "MP5", "Uzi", "M4"}) Preferences::SetInt("isUnlockparticleShown" + gun, 1);
    Preferences::SetInt(GameConstant::SelectedLightGunKey, static_cast<int>(GunType::M4));
    OpenWeaponsPage(14);
    const auto [cut, whole] = Cuts("M4");
    EXPECT_THAT(cut, testing::IsEmpty());
    EXPECT_TRUE(whole);
}

}  // namespace
}  // namespace duskline
