/*
 * Follows the player's place in the campaign from the stored numbers to the scenes that get
 * loaded. The tests cover wrapping at the end of the level list, loads that interrupt each other,
 * the tips shown meanwhile, and the way back to the lobby when a level is broken. Many of them
 * replace content files with tiny ones, which has to happen before StartGame or before the load
 * that reads them.
 */
#include <regex>

#include "core/loading/scene_loader.h"
#include "core/loading/tips_manager.h"
#include "core/progression/level_enemy_lists.h"
#include "core/progression/level_progression_manager.h"
#include "enemies/bosses/boss_type.h"
#include "enemies/enemy_type.h"
#include "engine/content/content_files.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_text.h"
#include "support/game_test.h"

namespace duskline {
namespace {

class ProgressionTest : public GameTest {
protected:
    /// Eight levels, of which the last has a boss, and the third follows it.
    void StartShortCampaign() {
        std::string list = "{environments: [{environmentType: IndustrialArea, sceneName: IndustrialScene}], levels: [";
        for (int i = 0; i < 7; ++i)
            list += Format("{{levelIndex: {}, levelScene: Level01, environment: IndustrialArea}}, ", i);
        AddFile("data/levels.yaml", list + "{levelIndex: 7, levelScene: BossLevel, BossType: Drone}]}");
        // The real rules are read and one number in them is changed, so every other rule stays as
        // the game has it.
        std::string rules = *Use<ContentFiles>().Read("templates/common/rules.yaml");
        AddFile("templates/common/rules.yaml",
                std::regex_replace(rules, std::regex("restartLevel: \\d+"), "restartLevel: 2"));
        StartGame();
    }

    static LevelProgressionManager& Levels() { return *Game().levelProgressionManager; }
    static std::pair<int, int> Place() {
        return {Levels().GetCurrentLevelIndex(), Levels().GetIncreamentalLevelIndex()};
    }
};

TEST_F(ProgressionTest, TheIndexWrapsAndTheCountGoesOn) {
    StartShortCampaign();
    Levels().SetLevel(8);
    EXPECT_FALSE(Levels().LoopActive());
    // SetLevel takes a number that counts from one, so 8 is index 7, the last. The next step
    // leaves the list: the index goes back to the restart level 2, while the running count goes
    // from 7 to 8.
    Levels().SetNextLevelIndex();
    EXPECT_EQ(Place(), std::pair(2, 8));
    EXPECT_EQ(Levels().GetLoopCount(), 1);
    EXPECT_EQ(Levels().GetFinishedLevelMode(), LevelMode::BossLevel);

    const std::pair<int, LevelMode> modes[] = {
        {3, LevelMode::LastLevel}, {5, LevelMode::MidLevel}, {6, LevelMode::NormalLevel}};
    for (const auto& [index, mode] : modes) EXPECT_EQ(Levels().GetLeveMode(index), mode);
}

TEST_F(ProgressionTest, APlaceOutsideTheListReadsAsAPlayableLevel) {
    StartShortCampaign();
    // Level number 0 would be index -1, and the place is held at 0 instead.
    Levels().SetLevel(0);
    EXPECT_EQ(Place(), std::pair(0, 0));
    for (const auto& [stored, read] : {std::pair(-4, 0), {8, 2}}) {
        // Written straight to the preferences, as SetLevel might correct the value first. Index 8
        // is one past the end of the eight levels and reads as the restart level 2, while -4 reads
        // as 0.
        Preferences::SetInt("level_system_currentLevel", stored);
        EXPECT_EQ(Levels().GetCurrentLevelIndex(), read);
    }
}

TEST_F(ProgressionTest, ALoadGivesWayToTheNextAtAnyPoint) {
    StartShortCampaign();
    // The pauses let the second request arrive at different moments of the first load, from right
    // at its start to almost a second and a half in.
    for (const float seconds : {0.0f, 0.4f, 0.85f, 1.45f}) {
        std::string done;
        Game().LoadLevel(0, {GameManager::Instance, [&] { done += "first"; }});
        RunFor(seconds);
        Game().LoadLevel(1, {GameManager::Instance, [&] { done += "second"; }});
        RunFor(4);
        // If the callback of the abandoned load still ran, the text would hold "first" as well.
        EXPECT_EQ(done, "second");
        // The full list is compared, so a scene left over from the first load or loaded twice
        // would fail here.
        EXPECT_THAT(Scenes::Loaded(),
                    testing::ElementsAre("CommonScene", "GameplayUIScene", "IndustrialScene", "Level01"));
        EXPECT_FALSE(Scenes::FindObject("LoadingScreen")->IsActive());
    }
}

TEST_F(ProgressionTest, ReplacingASceneNeedsOneToReplaceUnlessForced) {
    AddFile("scenes/A.yaml", "[{name: A}]");
    AddFile("scenes/B.yaml", "[{name: B}]");
    const auto loader = Spawn<SceneLoader>("SceneLoader: {}");
    // Nothing is loaded yet that A could replace, so the unforced request is refused with an
    // error. The forced one then goes through, and B can replace A without force.
    loader->LoadScene("A", false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("SceneToUnload is not valid")));
    loader->LoadScene("A", true);
    RunFor(1);
    loader->LoadScene("B", false);
    RunFor(1);
    EXPECT_THAT(Scenes::Loaded(), testing::ElementsAre("B"));
}

TEST_F(ProgressionTest, ANewTipComesFirstAndTipsKeepToTheirLevelType) {
    const auto tips = Spawn<TipsManager>(R"(TipsManager:
  tipInfos: [{AvailableLevelNo: 2, Tip: old}, {AvailableLevelNo: 5, Tip: new}, {AvailableLevelNo: 3, LevelType: Zombie, Tip: dead}])");
    // The level passed in counts from zero while the tips count from one: 0 means level 1, where
    // no tip is open yet.
    EXPECT_EQ(tips->GetTipText(0, LevelType::Human), "");
    // Asking ten times would expose a choice that varies. With 3 the player is on level 4, where
    // "new" is still closed and "dead" is of another type. With 4 the tip for level 5 has just
    // opened and wins over "dead", although it names no level type.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tips->GetTipText(3, LevelType::Human), "TIP - old");
        EXPECT_EQ(tips->GetTipText(4, LevelType::Zombie), "TIP - new");
    }
}

TEST_F(ProgressionTest, TheLoadingTipKeepsToTheTypeOfTheLevelThatLoads) {
    StartShortCampaign();
    const auto hint = [] { return Scenes::FindObject("Hint")->Get<UiText>()->Text(); };
    // A tip for bosses opens up at level 12 and another at 16; the list's only boss is its last level.
    const struct {
        int levelNumber;
        int loaded;
        std::string tip;
    } cases[] = {
        {16, -1, "TIP - Shoot a missile down and the boss takes the damage."},  // the campaign, come round
        {12, 7, "TIP - A wounded boss calls for help. Be ready for it."},       // a boss rush
    };
    for (const auto& [levelNumber, loaded, tip] : cases) {
        Levels().SetLevel(levelNumber);
        // A value of -1 leaves the choice of level to the campaign, while 7 picks the last level
        // of the list by its index.
        Game().LoadLevel(loaded);
        // No frame runs between the load and this check, so the tip has to be set within the call
        // itself.
        EXPECT_EQ(hint(), tip) << levelNumber;
        EXPECT_EQ(Levels().LoadedLevelType(), LevelType::Boss);
    }
}

TEST_F(ProgressionTest, ALevelThatCannotBePlayedTakesThePlayerToTheLobbyAndSaysWhy) {
    std::string gone = "{environments: [{environmentType: IndustrialArea, sceneName: IndustrialScene}], levels: [";
    // Index 0, the one loaded below, points to a scene that does not exist, and the others stay
    // playable.
    for (int i = 0; i < 5; ++i)
        gone += Format("{{levelIndex: {}, levelScene: {}, environment: IndustrialArea}}, ", i, i ? "Level01" : "Gone");
    const struct {
        std::string path;
        std::string text;
        std::string error;
    } cases[] = {
        {"scenes/levels/Level01.yaml", "", "Level01.yaml:1: the file is empty"},
        {"scenes/levels/Level01.yaml", "[{from: level/services", "Level01.yaml:2: did not find expected"},
        {"data/levels.yaml", gone + "]}", "there is no scene \"Gone\""},
        {"scenes/levels/Level01.yaml", "[{name: Crate}]", "Level01.yaml: the scene is not a level"},
        {"scenes/levels/Level01.yaml", "[{from: level/services}, {from: level/world}]",
         "Level01.yaml: the level has no sector"},
        {"scenes/levels/Level01.yaml",
         "[{from: level/services}, {from: level/world, children: [{from: level/sector}, {from: level/sector}]}]",
         "Level01.yaml: sector 1 of the level has no zone"},
    };
    // Every case breaks one file and must end the same way: in the lobby, with one logged error
    // that names the cause and a message for the player. Relaunch closes the case, because the
    // level list of the third one must not reach the fourth, which needs level 0 to be Level01
    // again.
    for (const auto& [path, text, error] : cases) {
        AddFile(path, text);
        StartGame();
        Game().LoadLevel(0);
        // The lobby scene can be there before the load has finished, so both conditions are
        // awaited.
        EXPECT_TRUE(RunUntil([] { return Scenes::IsLoaded("LobbyScene") && !Levels().IsLoading(); })) << error;
        EXPECT_THAT(Scenes::Loaded(), testing::ElementsAre("CommonScene", "LobbyScene")) << error;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));

        // The message gets a second to fade in before its alpha is compared with 1.
        RunFor(1);
        const Ref<SceneObject> message = Scenes::FindObject("ScreenEffects/Message");
        EXPECT_EQ(message->Get<UiGroup>()->Alpha(), 1) << error;
        std::vector<std::string> texts;
        // The message holds more than one text, so all are collected and the title is looked for
        // among them.
        for (const Ref<UiText>& shown : message->GetAllInChildren<UiText>()) texts.push_back(shown->Text());
        EXPECT_THAT(texts, testing::Contains("LEVEL NOT LOADED")) << error;
        Relaunch();
    }
}

TEST_F(ProgressionTest, AnEnemyGainsALevelInEachChapterItAppearsIn) {
    AddFile("data/few.yaml", R"(levelSectorData:
  - {level: 1, enemyTypes: [HumanShooter, DroneBig]}
  - {level: 4, enemyTypes: [HumanShooter], bossTypes: [Drone]}
  - {level: 5, enemyTypes: [HumanShooter]}
  - {level: 9, enemyTypes: [HumanShooter, DroneBig]})");
    // The numbers fit chapters of four levels. HumanShooter at levels 1 and 4 is in a single
    // chapter and stays at 1; levels 5 and 9 open two more, which makes 3. DroneBig is absent from
    // the second chapter and so reaches 2 at level 9.
    const auto data = Asset<GamePlayLevelData>::Find("few");
    EXPECT_EQ(data->GetEnemyLevel(EnemyType::HumanShooter, 4, 0), 1);
    EXPECT_EQ(data->GetEnemyLevel(EnemyType::HumanShooter, 9, 0), 3);
    EXPECT_EQ(data->GetEnemyLevel(EnemyType::DroneBig, 9, 0), 2);
    EXPECT_EQ(data->GetEnemyLevel(EnemyType::HumanShooter, 5, 1), 2 * 2 + 3);
    // No record lists HumanTank, so its level cannot come from counting appearances.
    EXPECT_EQ(data->GetEnemyLevel(BossType::HumanTank, 4, 1), 2);
}

}  // namespace
}  // namespace duskline
