/*
 * Sends missiles, grenades and a drone's bullets at a player in or out of cover and checks who is
 * hurt, how much and how often. The helpers put each object on the line of the crosshair, so
 * holding the trigger is enough to hit it, and turn it to the player. Dummies beside or in the
 * path record the blasts and bullets that reach them, while HealthLost adds up over a whole test.
 */
#include "combat/camera/camera_controller.h"
#include "combat/damage/destroy_type.h"
#include "combat/projectiles/missile_entity.h"
#include "combat/projectiles/non_human_enemy_bullet_shooter.h"
#include "combat/projectiles/throwable_entity.h"
#include "support/combat_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProjectilesTest : public CombatTest {
protected:
    void SetUp() override {
        StartInCover();
        RunFor(1);
    }

    /// Twelve metres out under the crosshair, and facing the player.
    template <class T>
    static Ref<T> SpawnAhead(const std::string& yaml) {
        const Ref<Transform> camera = CameraController::Instance->CameraTransform();
        const Ref<T> thing = Spawn<T>(yaml);
        thing->GetTransform()->SetPosition(camera->Position() + camera->Forward() * 12.0f);
        thing->GetTransform()->LookAt(Player().GetPlayerHitPosition()->Position());
        return thing;
    }

    static Ref<MissileEntity> LaunchMissile(int health) {
        // Spawned inactive and switched on only after SpawnAhead has placed and turned it, so it
        // never runs at its spawn position.
        const auto missile =
            SpawnAhead<MissileEntity>(Format("{{from: projectiles/missile, active: false, MissileEntity: {{health: {}, "
                                             "speed: 2, explosionDamage: 20}}}}",
                                             health));
        missile->SetActive(true);
        missile->TankMissileShoot(Spawn("name: Boss")->GetTransform());
        return missile;
    }

    static Ref<ThrowableEntity> ThrowAtPlayer() {
        const auto grenade = SpawnAhead<ThrowableEntity>(
            "{from: projectiles/grenade, ThrowableEntity: {health: 5, speed: 6, explosionDamage: 20}}");
        grenade->Throw(Player().GetTransform(), false);
        return grenade;
    }
};

TEST_F(ProjectilesTest, AMissileIsShotDownByItsNumberOfHitsAndBlastsEachEnemyOnce) {
    const Ref<MissileEntity> missile = LaunchMissile(2);
    // Two metres to the side and one ahead in the missile's own space, which is inside the blast
    // but off the line of fire.
    const Ref<Dummy> bystander = SpawnDummy(missile->GetTransform()->ToWorld({2, 0, 1}));
    int reports = 0;
    GameFlowManager::OnMissileDestroyEvent.Subscribe(bystander, [&] { ++reports; });
    Press();
    ASSERT_TRUE(RunUntil([&] { return reports > 0; }, 3));
    // Two health took two bullets, so a hit counts as one whatever the gun's damage.
    EXPECT_EQ(Gun().currentAmmoCount, Gun().maxAmmoCount - 2);

    // A hit on a missile that has already blown up must bring neither a second report nor a second
    // blast.
    missile->OnExplosionHit(99, {}, DestroyType::Other);
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(bystander->blasts, ElementsAre(20));
    EXPECT_EQ(HealthLost(), 0);
}

TEST_F(ProjectilesTest, AMissileThatArrivesHurtsThePlayerOnceInCoverOrOut) {
    LaunchMissile(99);
    RunFor(8);
    EXPECT_EQ(HealthLost(), 20);

    Press();
    LaunchMissile(99);
    // Ample rounds keep the held trigger from running into a reload, which would take the player
    // back behind cover.
    Gun().currentAmmoCount = 99;
    RunFor(8);
    EXPECT_EQ(HealthLost(), 40);
}

TEST_F(ProjectilesTest, AGrenadeHurtsThePlayerInCoverUnlessItIsShotDownOrTheZoneEnds) {
    ThrowAtPlayer();
    RunFor(4);
    EXPECT_EQ(HealthLost(), 20);

    const Ref<ThrowableEntity> shot = ThrowAtPlayer();
    const Ref<Dummy> bystander = SpawnDummy(shot->GetTransform()->ToWorld({2, 0, 0}));
    // The grenade has 5 health: the first 2.5 leaves it whole and the second sets it off. The two
    // further hits of the loop must not add another blast.
    shot->OnDamage(2.5f, {}, {});
    EXPECT_THAT(bystander->blasts, IsEmpty());
    for (int hit = 0; hit < 3; ++hit) shot->OnDamage(2.5f, {}, {});
    EXPECT_THAT(bystander->blasts, ElementsAre(20));

    const Ref<ThrowableEntity> late = ThrowAtPlayer();
    ClearZone();
    RunFor(4);
    // The grenade in flight is destroyed when the zone ends, and the total stays at the 20 of the
    // first one.
    EXPECT_FALSE(late);
    EXPECT_EQ(HealthLost(), 20);
}

TEST_F(ProjectilesTest, ThePlayersBulletsBringDownAGrenadiersGrenade) {
    // Slow and without an arc, the grenade stays in the line of fire long enough to be hit.
    const auto grenade =
        SpawnAhead<ThrowableEntity>("{from: projectiles/enemy_grenade, ThrowableEntity: {speed: 1, height: 0}}");
    grenade->ResetThrowableObject();
    grenade->Throw(Player().GetTransform(), false);
    bool hasExploded = false;
    grenade->OnExplodeEvent.Subscribe(grenade, [&] { hasExploded = true; });
    Press();
    EXPECT_TRUE(RunUntil([&] { return hasExploded; }, 3));
    EXPECT_EQ(HealthLost(), 0);
}

TEST_F(ProjectilesTest, ADronesBulletPassesThroughEnemiesAndStrikesAnExposedPlayer) {
    const auto shooter = SpawnAhead<NonHumanEnemyBulletShooter>(
        "NonHumanEnemyBulletShooter: {nonHumanEnemyWeaponBullet: projectiles/energy_bullet, spawnPoint: ., "
        "isAlwaysShootingAtTarget: true}");
    // Stands three metres along the shooter's forward axis, right between it and the player.
    const Ref<Dummy> comrade = SpawnDummy(shooter->GetTransform()->ToWorld({0, 0, 3}));
    // The player's own bullets now reach the dummy as 0, so a 3 in its list could only come from
    // the drone.
    Gun().SetDamage(0);
    shooter->OnShoot(3, 30);
    RunFor(1);
    EXPECT_EQ(HealthLost(), 0);

    Press();
    shooter->OnShoot(3, 30);
    RunFor(1);
    // Of two identical volleys only the second costs health, as the first met a player in cover.
    EXPECT_EQ(HealthLost(), 3);
    EXPECT_THAT(comrade->bullets, testing::Not(testing::Contains(3)));
}

}  // namespace
}  // namespace duskline
