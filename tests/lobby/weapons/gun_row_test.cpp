#include "combat/guns/weapon_data_manager.h"
#include "core/game_constant.h"
#include "core/progression/level_progression_manager.h"
#include "engagement/tutorials/tutorial_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/weapons/card_row.h"
#include "support/game_test.h"

namespace duskline {
namespace {

// Three cards of 100 with 20 between them and a margin of 10: the row is 340 long.
constexpr CardSpan threeCards[] = {{10, 110}, {130, 230}, {250, 350}};
// Ten such cards, 1190 long, seen through a view of 250 (two cards and a half).
std::vector<CardSpan> TenCards() {
    std::vector<CardSpan> cards;
    for (int i = 0; i < 10; ++i) cards.push_back({10 + 120.0f * i, 110 + 120.0f * i});
    return cards;
}

TEST(GunRow, RestsAtACardsEdgeWithTheTargetWhole) {
    const std::vector<CardSpan> ten = TenCards();
    struct Case {
        int target;
        float expected;
    };
    // The view begins just past a card, where it shows the target nearest its middle; the last card is shown at the
    // row's end, where the view cannot begin between cards.
    for (const auto [target, expected] : {Case{0, 0}, Case{1, 0}, Case{4, 470}, Case{8, 830}, Case{9, 940}}) {
        EXPECT_FLOAT_EQ(TravelShowingWholeCards(ten, target, 250, 1190 - 250), expected) << target;
    }
}

TEST(GunRow, AShortRowOrAViewNarrowerThanACardStillShowsTheTarget) {
    EXPECT_EQ(TravelShowingWholeCards(threeCards, 2, 400, 340 - 400), 0);
    // No edge shows the whole of a card in a view of 80: the card is put in the middle.
    EXPECT_FLOAT_EQ(TravelShowingWholeCards(threeCards, 1, 80, 340 - 80), 140);
    EXPECT_EQ(TravelShowingWholeCards({}, 0, 80, 100), 0);
}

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
                area.size.x = area.Max().x - tagArea.min.x;
                area.min.x = tagArea.min.x;
            }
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
    for (const std::string gun : {"Handgun", "MP5", "Uzi", "M4"}) Preferences::SetInt("isUnlockparticleShown" + gun, 1);
    Preferences::SetInt(GameConstant::SelectedLightGunKey, static_cast<int>(GunType::M4));
    OpenWeaponsPage(14);
    const auto [cut, whole] = Cuts("M4");
    EXPECT_THAT(cut, testing::IsEmpty());
    EXPECT_TRUE(whole);
}

}  // namespace
}  // namespace duskline
