/*
 * Plays small made-up levels from the first wave to the win, the loss or the way out. A test
 * writes its sectors and zones as YAML text with the helpers below, starts the level, and then
 * kills enemies or raises events while it watches the managers, the HUD and the order of the flow
 * events. Zones start and enemies arrive over time, so most steps wait with RunUntil or RunFor
 * before they look. Several tests also damage content files to see that a fight still ends when an
 * enemy or boss cannot appear.
 */
#include "combat/body/avatar_entity.h"
#include "combat/hud/ui_manager.h"
#include "combat/player/player_entity.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_flow_manager.h"
#include "core/graphics_quality_manager.h"
#include "core/layout/dynamic_level_manager.h"
#include "core/level/level_manager.h"
#include "core/money/ad_manager.h"
#include "core/progression/level_progression_manager.h"
#include "core/waves/wave_system.h"
#include "core/world/level_set.h"
#include "core/world/world.h"
#include "core/zones/cover_entity.h"
#include "core/zones/fracture_cover_model.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/enemy_core.h"
#include "enemies/enemy_manager.h"
#include "enemies/stats/enemy_behaviour.h"
#include "engine/content/content_files.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics_body.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "support/game_test.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

// Three covers also limit how many riflemen can be in the field at once, which the wave tests rely
// on.
constexpr char covers[] = "with: {low: [[-2.5, 0, 10], [0, 0, 11], [2.5, 0, 10]]}";

std::string Riflemen(int count, std::string_view more = "") {
    // Doubled braces are literal ones in a format string. With nothing in `more` the mapping ends
    // in a comma, which YAML accepts.
    return Format("{{WaveEnemyInfos: [{{enemyType: HumanShooter, count: {}, maxActiveCount: 0}}], {}}}", count, more);
}

std::string ZoneOf(const std::string& waves) {
    return Format("{}, Zone: {{waves: [{}]}}", covers, waves);
}

/// A boss that only stands there.
class IdleBoss final : public BaseBoss {
    void InIt(Ref<Zone> zone) override {
        // The stats are taken first, so that the base class sets the boss up with them in place.
        TakeStats();
        BaseBoss::InIt(zone);
    }
};
// Registration lets the YAML levels below name IdleBoss as a component.
REGISTER_COMPONENT(IdleBoss);

class LevelFlowTest : public GameTest {
protected:
    // Zones come and go during a level, so the current one is asked for at each use and not kept.
    static Zone& Current() { return *SectorManager::CurrentZone(); }
    static std::vector<Ref<EnemyCore>>& Alive() { return EnemyManager::instance->spawnedEnemies; }
    // The enemy is passed by value: callers hand over an element of the list of living enemies,
    // and a reference into that list would not survive the enemy's removal from it.
    static void Kill(Ref<EnemyCore> enemy) { enemy->OnDamage(99999, DamageType::Body, axis::up, {}); }

    void KillOne() {
        // A zone has to have started and have someone alive before a kill counts. If that never
        // happens, the assertion ends this helper and marks the test as failed, but the test
        // itself runs on.
        ASSERT_TRUE(RunUntil([] { return Current().IsZoneStart() && !Alive().empty(); }));
        Kill(Alive().front());
    }
    void Listen() {
        // The events named here carry nothing the log needs, so one generic handler serves them
        // all, and the name is copied into it because it has to outlive this call. Zone completion
        // is subscribed separately for the sake of its argument. Tests call Listen after
        // StartLevel, so events raised while the level loads stay out of the log.
        const auto note = [this](auto& event, std::string name) {
            event.Subscribe(&listener, [this, name] { heard += name + " "; });
        };
        note(GameFlowManager::OnSectorStartEvent, "sector");
        note(GameFlowManager::OnSectorCompleteEvent, "sector-done");
        note(GameFlowManager::OnZoneInitializeEvent, "init");
        note(GameFlowManager::OnLevelCompleteEvent, "won");
        note(GameFlowManager::OnLevelFailEvent, "lost");
        GameFlowManager::OnZoneCompleteEvent.Subscribe(
            &listener, [this](Ref<Zone> zone) { heard += Format("done:{} ", zone->index); });
    }

    Owner listener;
    std::string heard;
};

TEST_F(LevelFlowTest, ZoneCompleteComesLastAndCarriesTheNextZone) {
    const std::string zone = ZoneOf(Riflemen(1));
    // Two sectors, the first of two zones and the second of one, give the three kinds of ending:
    // into the next zone, into the next sector and out of the level.
    StartLevel({{zone, zone}, {zone}});
    const Ref<Zone> first = &Current();
    Listen();
    for (const char* expected : {"init done:1 ", "sector-done sector init done:1 ", "sector-done won done:0 "}) {
        // Each expected text is what a single kill sets off, and the exchange empties the log for
        // the next one.
        KillOne();
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
    RunFor(5);
    // The reference reads as empty once the zone is destroyed, so this shows that a finished zone
    // does not stay in the level.
    EXPECT_FALSE(first);
    EXPECT_EQ(LevelProgressionManager::IncrementalCurrentLevel(), 1);
}

TEST_F(LevelFlowTest, TheFirstFightWalksOnGroundBuiltWhileTheLevelLoaded) {
    StartGame();
    LoadLevel(4);
    // The tile count is taken before any fighting. An equal count after five seconds of it means
    // that no ground had to be built in the middle of the fight.
    const int built = Use<NavigationWorld>().BuiltTiles();
    EXPECT_GT(built, 0);
    ASSERT_TRUE(RunUntil([] { return Current().IsZoneStart() && Alive().size() >= 2; }));
    RunFor(5);
    EXPECT_EQ(Use<NavigationWorld>().BuiltTiles(), built);
}

TEST_F(LevelFlowTest, ALevelEndsOnlyOnce) {
    StartLevel({{ZoneOf(Riflemen(1))}});
    Listen();
    LevelManager::Instance->OnLevelComplete();
    // The first ending settles the level. The second win must not be heard or move the player on
    // another level, and the late loss must not be heard either.
    LevelManager::Instance->OnLevelComplete();
    LevelManager::Instance->OnLevelFail();
    EXPECT_EQ(heard, "won ");
    EXPECT_EQ(LevelProgressionManager::IncrementalCurrentLevel(), 1);
}

// A lost level is reported under the number it started with, as a won one is. The boss-rush cases are journeys.
TEST_F(LevelFlowTest, ALevelFinishesUnderTheNumberItStartedWith) {
    std::vector<std::string> levels;
    // Subscribed before the level starts, because the start is reported as well: each round
    // expects two entries, the start and the finish.
    StudioHelper::OnProgressionEvent.Subscribe(
        &listener, [&](LevelProgressionType, const SDKLevelInfo& info) { levels.push_back(info.level); });
    for (const bool won : {true, false}) {
        // The stored count starts from zero, so 8 is reported as level 9. A win moves the count
        // on, and the finish must still say 9 and not 10.
        Preferences::SetInt("level_system_IncrementalCurrentLevel", 8);
        levels.clear();
        StartLevel({{ZoneOf(Riflemen(1))}});
        won ? LevelManager::Instance->OnLevelComplete() : LevelManager::Instance->OnLevelFail();
        EXPECT_THAT(levels, testing::ElementsAre("9", "9")) << (won ? "won" : "lost");
        Relaunch();
    }
}

TEST_F(LevelFlowTest, LeavingAPausedLevelNeitherWinsItNorLeavesItsSoundsOn) {
    StartLevel({{Format("{}, Zone: {{ZoneType: ZOMBIE, waves: [{}]}}", covers, Riflemen(1))}});
    ASSERT_TRUE(RunUntil([] { return Current().IsZoneStart(); }));
    EXPECT_TRUE(AudioManager::Instance->IsPlaying(AudioID::ZombieAmbience));
    Listen();
    // A scale of 0 is the paused game. The way to the lobby has to work from there, although no
    // game time passes.
    Time::SetScale(0);
    LevelManager::Instance->LoadLobby();
    // Both endings arrive after the player has chosen to leave, and neither may be heard.
    LevelManager::Instance->OnLevelComplete();
    LevelManager::Instance->OnLevelFail();
    RunFor(2);
    EXPECT_EQ(heard, "");
    EXPECT_THAT(Scenes::Loaded(), testing::ElementsAre("CommonScene", "LobbyScene"));
    EXPECT_FALSE(AudioManager::Instance->IsPlaying(AudioID::ZombieAmbience));
    EXPECT_FALSE(AudioManager::Instance->IsPlaying(AudioID::AmbienceWind));
}

TEST_F(LevelFlowTest, TheBannerLeavesWithTheLevelWonOrLost) {
    StartLevel({{ZoneOf(Riflemen(1))}});
    // The banner depends on the remote setting and the graphics quality, so both are set before
    // LoadLevel brings in the level that is checked.
    Game().adManager->remoteAdsData.showBanner = true;
    Game().graphicsQualityManager->CurrentGraphicsQuality = GraphicsQuality::High;
    const auto bannerShown = [] {
        const Ref<SceneObject> banner = Scenes::FindObject("Banner");
        return banner && banner->IsActive();
    };
    for (const bool won : {true, false}) {
        LoadLevel(0);
        ASSERT_TRUE(bannerShown());
        won ? LevelManager::Instance->OnLevelComplete() : LevelManager::Instance->OnLevelFail();
        // A lost trial leaves for the lobby by the game's own way, not the level's.
        Game().LoadLobby();
        ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("LobbyScene"); }));
        EXPECT_FALSE(bannerShown()) << (won ? "won" : "lost");
    }
}

TEST_F(LevelFlowTest, TheEnemyCounterCountsEachDeathDownAndDotsShowTheCurrentSectorsZones) {
    const std::string zone = ZoneOf(Riflemen(3));
    StartLevel({{zone, zone}, {zone}});
    const Ref<Transform> hud = UIManager::Instance->GetTransform();
    EXPECT_EQ(hud->Find("ZoneDots/Dots")->Children().size(), 2U);
    const auto counter = [&] { return hud->Find("EnemyCounter/EnemyCount")->Get<UiText>()->Text(); };
    ASSERT_TRUE(RunUntil([&] { return Current().IsZoneStart() && counter() == "03"; }));
    KillOne();
    // The label follows a death with a short delay: it still reads 03 right after the kill and 02
    // once 0.15 seconds have passed.
    EXPECT_EQ(counter(), "03");
    RunFor(0.15f);
    EXPECT_EQ(counter(), "02");
    KillOne();
    KillOne();
    EXPECT_EQ(counter(), "00");
    // These three kills empty the second zone and with it the first sector.
    for (int kill = 0; kill < 3; ++kill) KillOne();
    // The second sector shows a dot of its own, not the first one's two finished dots.
    ASSERT_TRUE(RunUntil([&] { return Current().IsZoneStart() && SectorManager::Instance->currentSectorIndex == 1; }));
    EXPECT_EQ(hud->Find("ZoneDots/Dots")->Children().size(), 1U);
}

/// Takes the first copy of `line` out of a content file, or puts `instead` in its place.
void Change(const std::string& file, const std::string& line, const std::string& instead = "") {
    std::string text = *Use<ContentFiles>().Read(file);
    // If the text is not in the file, find returns npos and replace throws, so a change to the
    // content cannot quietly turn a test into one that damages nothing.
    text.replace(text.find(line), line.size(), instead);
    Use<ContentFiles>().Add(file, text);
}

// Each is logged once, however many of the type a wave holds, and the waves count those that never come as gone.
TEST_F(LevelFlowTest, AnEnemyWithoutItsTemplateOrStatsIsLoggedAndTheFightGoesOnWithoutIt) {
    // Four different gaps: no template entry, an entry that names a missing template, no stat
    // record, and no health and damage record.
    Change("templates/level/enemy_services.yaml", "    DroneSmall: {enemyTemplates: [enemies/drone_small]}\n");
    Change("templates/level/enemy_services.yaml", "enemies/drone_big", "enemies/drone_huge");
    Change("data/enemy_stats.yaml",
           "  - enemyType: HumanSmartShooter\n    tuning: {bulletCount: 6, fireDelay: 0.3, shootingStartDelay: 0.7}\n");
    Change("data/enemy_difficulty.yaml", "  - {enemyType: HumanThrowerEnemy, baseHealth: 7, damage: 0}");
    // The second wave comes once the first is down to half.
    StartLevel({{ZoneOf("{WaveEnemyInfos: [{enemyType: HumanShooter, count: 1}, {enemyType: DroneSmall, count: 2}, "
                        "{enemyType: HumanSmartShooter}, {enemyType: DroneBig, count: 2}, "
                        "{enemyType: HumanThrowerEnemy, count: 2}], nextWaveStartAtRemainingEnemyPercentage: 50}, " +
                        Riflemen(1)),
                 ZoneOf(Riflemen(1))}});
    // Of the first wave just the HumanShooter can come. The three kills are therefore that one,
    // the rifleman of the second wave and the rifleman of the second zone.
    for (int kill = 0; kill < 3; ++kill) KillOne();
    EXPECT_EQ(LevelManager::Instance->gameState, GameState::GameComplete);
    // Two DroneSmall and two DroneBig were asked for, yet one message for each type is expected.
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("DroneSmall has no template"),
                                              testing::HasSubstr("there is no \"enemies/drone_huge\""),
                                              testing::HasSubstr("HumanSmartShooter has no stat record"),
                                              testing::HasSubstr("HumanThrowerEnemy has no health or damage")));
}

TEST_F(LevelFlowTest, ABossWithoutItsStatsIsLoggedAndItsZoneEndsWithoutIt) {
    const struct {
        std::string file;
        std::string line;
    } cases[] = {
        {"data/boss_stats.yaml",
         "  - bossType: Drone\n    tuning: {movementDuration: 4.5, idleDuration: 1, attackDelay: 0.45, bulletSpeed: "
         "18}\n"},
        {"data/enemy_difficulty.yaml", "  - {bossType: Drone, baseHealth: 450, damage: 1.2}\n"},
    };
    for (const auto& [file, line] : cases) {
        // Relaunching first keeps the damage of the previous case out of this one, which expects a
        // single error.
        Relaunch();
        Change(file, line);
        // The ordinary zone in front shows that play gets as far as the boss zone. That zone then
        // ends without another kill, although it lists a rifleman, as those wait for the boss to
        // call them.
        StartLevel({{ZoneOf(Riflemen(1)),
                     "with: {low: [[2, 0, 10]], boss: [{active: false, position: [0, 0, 12], IdleBoss: {bossType: "
                     "Drone, vcam: Lens}, children: [{name: Lens, VirtualCamera: {}}]}]}, Zone: {waves: [" +
                         Riflemen(1) + "]}"}});
        KillOne();
        ASSERT_TRUE(RunUntil([] { return !LevelManager::Instance->IsRunning(); })) << file;
        EXPECT_EQ(LevelManager::Instance->gameState, GameState::GameComplete) << file;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the boss Drone has no"))) << file;
    }
}

TEST_F(LevelFlowTest, TheNextWaveStartsAtItsThresholdAndWaitsForCovers) {
    StartLevel({{ZoneOf(Riflemen(4, "nextWaveStartAtRemainingEnemyPercentage: 50") + ", " + Riflemen(2))}});
    RunFor(3);
    // Four riflemen are due but there are three covers, so the fourth has to wait for a free one.
    EXPECT_EQ(Alive().size(), 3);
    // The values are the wave after each kill. After the first, 3 of 4 remain, which is above 50
    // percent; after the second, 2 of 4 remain and wave 1 begins. Six enemies in all leave one for
    // the kill after the loop.
    for (const int wave : {0, 1, 1, 1, 1}) {
        KillOne();
        EXPECT_EQ(WaveSystem::Instance->currentWaveIndex, wave);
        EXPECT_TRUE(LevelManager::Instance->IsRunning());
    }
    KillOne();
    EXPECT_EQ(LevelManager::Instance->gameState, GameState::GameComplete);
}

TEST_F(LevelFlowTest, AKillBeforeTheFirstWaveDoesNotSkipIt) {
    StartLevel(
        {{Format("{}, children: [{{from: level/high_area, position: [0, 0, 15]}}], Zone: {{HighAreaInfoLists: "
                 "[{{HighArea: HighArea, EnemyCount: 1}}], waves: [{}, {}]}}",
                 covers, Riflemen(1, "waveStartInitialDelay: 6"), Riflemen(1))}});
    // One enemy on the high area and one in each of the two waves make three.
    EXPECT_EQ(Current()._totalEnemyCountInAZone, 3);
    // The first wave is held back for 6 seconds, and the wait of 5 ends before that, so the kill
    // below falls ahead of any wave.
    ASSERT_TRUE(RunUntil([] { return !EnemyManager::instance->highAreaSpawnedEnemies.empty(); }, 5));
    Kill(EnemyManager::instance->highAreaSpawnedEnemies.front());
    // A kill from outside the waves must not count towards the first one, or the zone would move
    // to the second wave and leave a rifleman out.
    EXPECT_EQ(WaveSystem::Instance->currentWaveIndex, 0);
    KillOne();
    KillOne();
    EXPECT_EQ(LevelManager::Instance->gameState, GameState::GameComplete);
}

TEST_F(LevelFlowTest, ZombiesStillComingWhenTheWaveChangesAllArriveAndCountOnce) {
    // A threshold of 100 percent lets the second wave begin while the first still has zombies to
    // send, as they come 4 seconds apart. The two waves therefore overlap.
    StartLevel(
        {{"with: {zombies: [{from: zombies/walker, position: [0, 0, 14]}]}, Zone: {ZoneType: ZOMBIE, "
          "places: {lying: [[2, 0, 14]]}, waves: [{perEnemySpawningDelay: 4, "
          "nextWaveStartAtRemainingEnemyPercentage: 100, WaveEnemyInfos: [{enemyType: ZombieCloseCombat, count: 3}]}, "
          "{WaveEnemyInfos: [{enemyType: HybridZombie}]}]}"}});
    EXPECT_EQ(Current()._totalEnemyCountInAZone, 6);
    int deaths = 0;
    GameFlowManager::OnEnemyDeathEvent.Subscribe(&listener, [&] { ++deaths; });
    RunUntil([] {
        // Enemies are killed as soon as they show up, over and over, until the level ends by
        // itself.
        if (Current().IsZoneStart()) EnemyManager::instance->KillAllSpawnedEnemy();
        return !LevelManager::Instance->IsRunning();
    });
    EXPECT_EQ(LevelManager::Instance->gameState, GameState::GameComplete);
    // Matching the total announced at the start shows that no zombie was lost in the change of
    // waves and none was counted twice.
    EXPECT_EQ(deaths, 6);
}

TEST_F(LevelFlowTest, ABossCallsItsWavesAtHalfHealthAndOnlyItsDeathEndsTheZone) {
    StartLevel(
        {{"with: {low: [[2, 0, 10]], boss: [{active: false, position: [0, 0, 12], IdleBoss: {bossType: Drone, "
          "vcam: Lens}, children: [{name: Lens, VirtualCamera: {}}]}]}, Zone: {waves: [" +
          Riflemen(1) + "]}"}});
    ASSERT_TRUE(RunUntil([] { return Current()._bossIntroComplete; }));
    EXPECT_TRUE(Alive().empty());
    // The enemy counter is up from the start, with nobody to count until the boss calls.
    const Ref<Transform> counter = UIManager::Instance->GetTransform()->Find("EnemyCounter");
    RunFor(0.5f);
    EXPECT_EQ(counter->Get<UiRect>()->Pivot().x, 1);
    EXPECT_EQ(counter->Find("EnemyCount")->Get<UiText>()->Text(), "00");

    const Ref<BaseBoss> boss = Current().boss;
    // Taking 60 percent leaves 40, which is below the half at which the boss calls its wave.
    boss->OnDamage(boss->health * 0.6f, axis::up, {});
    RunFor(0.5f);
    EXPECT_EQ(counter->Find("EnemyCount")->Get<UiText>()->Text(), "01");
    KillOne();
    // The called wave is finished here, but the zone has to wait for the boss.
    EXPECT_TRUE(LevelManager::Instance->IsRunning());

    boss->OnDamage(boss->health, axis::up, {});
    EXPECT_TRUE(RunUntil([] { return LevelManager::Instance->gameState == GameState::GameComplete; }, 5));
    // The music is checked after leaving for the lobby, since it must not follow the player there.
    Game().LoadLobby();
    RunFor(2);
    EXPECT_FALSE(AudioManager::Instance->IsPlaying(AudioID::BossMusic));
}

TEST_F(LevelFlowTest, AShootersAimImprovesUntilThePlayerHides) {
    StartLevel({{ZoneOf(Riflemen(1))}});
    ASSERT_TRUE(RunUntil([] { return Current().IsZoneStart() && !Alive().empty(); }));
    const Ref<AvatarEntity> player = PlayerEntity::instance->avatarEntity;
    const Ref<AvatarEntity> shooter = Alive().front()->Get<AvatarEntity>();
    // A reference, so the shorter waiting time set below reaches the living enemy and it opens
    // fire sooner.
    BaseEnemyBehaviour& stats = *Alive().front()->enemyBehaviour->BaseBehaviour();
    stats.WaitingTime = 1;
    ASSERT_TRUE(RunUntil([&] { return shooter->isShooting(); }));

    // Raising the event is enough to count as leaving cover, and the player does not have to be
    // moved.
    player->OnExitCoverEvent.Raise(Current().PlayerCover);
    // A little over a second holds a single step of improvement, 0.1 on top of the base accuracy.
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(shooter->GetWeaponEntityGun()->accuracy, stats.FireAccuracy + 0.1f);
    player->OnEnterCoverEvent.Raise(Current().PlayerCover);
    // Hiding takes effect at once: no frame runs between the event and this check.
    EXPECT_FLOAT_EQ(shooter->GetWeaponEntityGun()->accuracy, stats.FireAccuracy);
}

TEST_F(LevelFlowTest, MeleeSlotsFanOutFromAHighCoverAndAreFreedByDeath) {
    StartLevel(
        {{"with: {cover: {CoverType: High, ShoulderType: Left}, low: [[-2, 0, 10], [2, 0, 10]]}, Zone: {waves: [" +
          Riflemen(2) + "]}, PlayerHitPositionController: {hitPositionInfo: {enemyCount: 1, distanceInFront: 2}}"}});
    ASSERT_TRUE(RunUntil([] { return Alive().size() == 2; }));
    // The slot settings allow one attacker at a time, so the second enemy has to be sent to a
    // waiting place.
    PlayerHitPositionController& slots = *Current().playerHitPositionController;
    const Ref<EnemyCore> first = Alive()[0];
    const Ref<EnemyCore> second = Alive()[1];
    // The attack slot is measured from where the player leans out of a high cover with a left
    // shoulder, to the left and slightly back, and not from the cover itself. The configured
    // distance of 2 is then added in front.
    const Vec3 leaningOut = Current().PlayerCover->CoverPoint->Position() + Vec3(-1.4f, 0, -0.25f);
    EXPECT_LT(Distance(slots.GetPlayerAttackPos(first)->Position(), leaningOut + Vec3(0, 0, 2)), 1e-4f);
    EXPECT_FALSE(slots.GetPlayerAttackPos(second));
    EXPECT_TRUE(slots.GetWaitingAttackPos(second));

    Kill(first);
    // A dead enemy gets no slot even though one is free now, which leaves it to the second enemy.
    EXPECT_FALSE(slots.GetPlayerAttackPos(first));
    EXPECT_TRUE(slots.GetPlayerAttackPos(second));
    // Moving up to the attack slot must also give back the waiting place, or waiting places would
    // run out over a long fight.
    for (const PlayerHitPosition& slot : slots.waitingHitPositions) EXPECT_FALSE(slot.usedBy);
}

TEST_F(LevelFlowTest, ACoverJustGivenBackIsNotHandedOutNext) {
    // With two covers the choice is forced: leaving out the one just returned means that the other
    // has to come next.
    const auto zone = Spawn<Zone>("{from: level/zone, with: {low: [[-2, 0, 10], [2, 0, 10]]}}");
    Ref<CoverEntity> previous;
    for (int i = 0; i < 8; ++i) {
        const Ref<CoverEntity> cover = zone->GetEmptyCoverEntity();
        EXPECT_NE(cover, previous);
        // Freeing the cover before the next request keeps the zone from running out after two.
        cover->ChangeCoverState(CoverState::Free);
        previous = cover;
    }
}

TEST_F(LevelFlowTest, TheLayoutToolListsTheZonesItUses) {
    const auto tool = Spawn<DynamicLevelManager>(R"(from: level/sector
DynamicLevelManager: {sector: ., zones: [Zone0, Zone1, Zone2, Zone3]}
children: [{name: "Zone${index}", from: level/zone, with: {low: [[0, 0, 1], [0, 0, 1]]}, DynamicZone: {}, copies: 4}])");
    std::set<std::size_t> counts;
    // The number of zones varies from one setup to the next. Twenty runs are meant to bring up
    // each of the possible counts, 2, 3 and 4, and the set compared at the end holds them without
    // repeats.
    for (int i = 0; i < 20; ++i) {
        tool->Setup();
        const auto& zones = tool->Get<Sector>()->ZoneList;
        counts.insert(zones.size());
        // Zones lie 10 apart by index, so the last of four, index 3, stands at 30. This also shows
        // that ZoneList is in order and holds the zones in use.
        EXPECT_FLOAT_EQ(zones.back()->GetTransform()->Position().z, 10.0f * zones.back()->index);
        // The first cover may land anywhere from 9 to 12 within its zone.
        EXPECT_NEAR(zones.back()->EnemyCoverEntities[0]->GetTransform()->LocalPosition().z, 10.5f, 1.5f);
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4));
}

TEST(WaveEntryTest, GaitsAreHandedOutSlowestFirstAndCanBeGivenBack) {
    WaveEnemyInfo entry{.runCount = 1, .fastWalkCount = 1, .walkCount = 1};
    for (const auto gait : {MovementType::Walk, MovementType::FastWalk, MovementType::Run})
        EXPECT_EQ(entry.GetMovementType(), gait);
    // All three gaits have been handed out by now, so the next answer can be Run just because it
    // was returned.
    entry.IncreaseMovementType(MovementType::Run);
    EXPECT_EQ(entry.GetMovementType(), MovementType::Run);
}

TEST_F(LevelFlowTest, ABrokenCoverScattersItsPiecesAndClearsThemAway) {
    const auto model = Spawn<FractureCoverModel>(
        "{active: false, FractureCoverModel: {breakParticle: Dust}, children: [{name: Dust, ParticleEmitter: {effect: "
        "explosion_small}}, {name: Piece, position: [1, 0, 0], BoxCollider: {}, PhysicsBody: {kinematic: true}}]}");
    const Ref<Transform> piece = model->GetTransform()->Find("Piece");
    // The model is spawned inactive, and nothing else in this test turns it on before it explodes.
    model->Explode();
    RunFor(0.5f);
    // The piece starts at x = 1 as a kinematic body, which physics would leave where it is, so
    // this distance shows that the explosion set it loose.
    EXPECT_GT(piece->Position().x, 1.5f);
    RunFor(5);
    EXPECT_FALSE(piece);
}

TEST_F(LevelFlowTest, ASetOutlastsItsZone) {
    // The set is added to the first zone as a child and would be destroyed along with it if it
    // stayed there.
    StartLevel({{ZoneOf(Riflemen(1)) + ", children: [{LevelSet: {}}]", ZoneOf(Riflemen(1))}});
    const Ref<Zone> first = SectorManager::CurrentZone();
    KillOne();
    // The search has to wait until the zone is really gone, as a set still under a living zone
    // would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    EXPECT_EQ(World::Instance->GetAllInChildren<LevelSet>().size(), 1U);
}

}  // namespace
}  // namespace duskline
