#pragma once

#include "combat/damage/i_explosion.h"
#include "combat/damage/i_shootable.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "combat/player/player_shooting_system.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_flow_manager.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/platform/input.h"
#include "support/game_test.h"

namespace duskline {

/// Notes the damage of every bullet and blast that reaches it.
class Dummy final : public Component, public IShootable, public IExplosion {
public:
    void OnDamage(float damage, DamageType, Vec3, Vec3) override { bullets.push_back(damage); }
    void OnDamage(float damage, Vec3, Vec3) override { bullets.push_back(damage); }
    void OnExplosionHit(float damage, Vec3, DestroyType) override { blasts.push_back(damage); }

    std::vector<float> bullets;
    std::vector<float> blasts;
};

/// A level in which the player is left in peace, unless a test brings enemies.
class CombatTest : public GameTest {
protected:
    /// A zone whose only enemy never comes.
    static constexpr char quietZone[] =
        "Zone: {waves: [{waveStartInitialDelay: 9999, WaveEnemyInfos: [{enemyType: HumanShooter}]}]}";

    /// Each returns once the player may shoot.
    void StartInCover(const std::vector<std::vector<std::string>>& sectors = {{quietZone, quietZone}}) {
        StartLevel(sectors);
        AwaitZone();
    }
    void AwaitZone() {
        ASSERT_TRUE(RunUntil([] { return Shooting().CanShoot(); }));
    }
    static void ClearZone() { SectorManager::Instance->GetCurrentSector()->OnZoneComplete(); }

    /// The point is in viewport units.
    void Press(Vec2 point = {0.5f, 0.4f}) {
        InputFeed::Press(point * Screen::Size());
        Frames();
    }
    void Release() {
        InputFeed::Release();
        Frames();
    }

    /// An enemy of two overlapping colliders, each a metre across.
    static Ref<Dummy> SpawnDummy(Vec3 position) {
        const Ref<SceneObject> object = Spawn("{layer: Shootable, tag: Enemy, BoxCollider: {}, SphereCollider: {}}");
        object->GetTransform()->SetPosition(position);
        return object->Add<Dummy>();
    }

    static PlayerEntity& Player() { return *PlayerEntity::instance; }
    static Vec3 PlayerPosition() { return Player().GetTransform()->Position(); }
    static PlayerHealthController& Health() { return *Player().playerHealthController; }
    static float HealthLost() { return Health().initialHealth - Health().currentHealth; }
    static PlayerShootingSystem& Shooting() { return *Player().playerShootingSystem; }
    static WeaponEntityGun& Gun() { return *Shooting().currentWeaponEntityGun; }
};

}  // namespace duskline
