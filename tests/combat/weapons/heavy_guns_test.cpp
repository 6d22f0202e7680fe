/*
 * Runs the flamethrower and the minigun on their own, without a body to carry them, and checks
 * their hits, timing, sounds and barrel spin. The fixture plays the part of the body: Pull and
 * LetGo start and stop the gun, and Play ticks it once a frame while it is held. Time passed with
 * Frames or RunFor moves the game but does not tick the gun.
 */
#include "combat/guns/weapon_data_manager.h"
#include "combat/weapons/weapon_behaviour.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_emitter.h"
#include "support/combat_test.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HeavyGunsTest : public CombatTest {
protected:
    void SetUp() override { StartGame(); }

    /// Stands in the player's way, one collider a metre across.
    static Ref<Dummy> SpawnVictim(Vec3 position) {
        // The Player layer makes the dummy a target for an enemy's weapon.
        const Ref<SceneObject> object = Spawn("{layer: Player, BoxCollider: {}}");
        object->GetTransform()->SetPosition(position);
        return object->Add<Dummy>();
    }

    void Pull() {
        gun->OnShootingStart();
        isHeld = true;
    }
    void LetGo() {
        gun->OnShootingStop();
        isHeld = false;
    }
    /// Ticks the gun every frame while the trigger is held, as the body's weapon controller does.
    void Play(float seconds) {
        // Rounded, because a quotient such as 59.9999 would lose a frame if it were cut off.
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            Frames();
            if (isHeld) gun->Tick();
        }
    }

    Ref<WeaponEntityGun> gun;
    bool isHeld = false;
};

class FlamethrowerTest : public HeavyGunsTest {
protected:
    /// The burner's gun at the origin, aimed along +z, with a tank of `tankSeconds` and a pause of `pauseSeconds`.
    void MakeFlamethrower(float tankSeconds, float pauseSeconds) {
        gun = Spawn<WeaponEntityGun>("{from: guns/flamethrower}");
        gun->SetDamage(5);
        gun->SetFireDelay(pauseSeconds);
        // The cast to a reference throws if the template carries another behaviour, so a wrong
        // template fails at once.
        auto& behaviour = dynamic_cast<WeaponBehaviourFlamethrower&>(*gun->weaponBehaviour);
        behaviour.Init();
        // Set after Init, so that the test's tank is the one in force.
        behaviour.SetFireDuration(tankSeconds);
        flame = gun->GetTransform()->Find("Flame")->Get<ParticleEmitter>();
        roar = flame->Get<SoundSource>();
        // The trigger is already held on return, and the flame's time begins with the next Play.
        Pull();
    }

    Ref<ParticleEmitter> flame;
    Ref<SoundSource> roar;
};

TEST_F(FlamethrowerTest, ItBurnsWhatIsInItsReachEveryFewFramesAndNothingBeyond) {
    // A tank of 60 seconds cannot run dry in this test, so the gaps between burns are the weapon's
    // own rhythm.
    MakeFlamethrower(60, 0.5f);
    const float nozzle = gun->BulletSpawnPoint->Position().z;
    const Ref<Dummy> close = SpawnVictim({0, 0.09f, nozzle + 1.5f});
    // The colliders reach half a metre to each side of their centre, so this one spans 6 to 7
    // metres from the nozzle and the next begins at 8.5.
    const Ref<Dummy> far = SpawnVictim({0, 0.09f, nozzle + 6.5f});
    const Ref<Dummy> beyond = SpawnVictim({0, 0.09f, nozzle + 9});
    const Ref<Dummy> aside = SpawnVictim({2.5f, 0.09f, nozzle + 3});
    Play(1);
    // The first shot lights the flame; from the next frame on it burns once every 0.15 s.
    EXPECT_THAT(close->bullets, ElementsAre(5, 5, 5, 5, 5, 5, 5));
    // The nearer victim does not shield the farther one, and distance does not weaken the burn.
    EXPECT_EQ(far->bullets, close->bullets);
    EXPECT_THAT(beyond->bullets, IsEmpty());
    EXPECT_THAT(aside->bullets, IsEmpty());
    EXPECT_TRUE(flame->IsPlaying());
    EXPECT_TRUE(roar->IsPlaying());
}

TEST_F(FlamethrowerTest, AnEmptyTankPutsTheFlameOutForThePauseThenItBurnsAgain) {
    MakeFlamethrower(1, 0.5f);
    const Ref<Dummy> victim = SpawnVictim(gun->BulletSpawnPoint->Position() + Vec3(0, 0, 2));
    Play(0.5f);
    EXPECT_TRUE(roar->IsPlaying());
    // At 1.1 seconds the tank of one second is empty and the pause has begun.
    Play(0.6f);
    EXPECT_FALSE(roar->IsPlaying());
    const std::size_t firstTank = victim->bullets.size();
    EXPECT_EQ(firstTank, 7u);
    // Ends at 1.45 seconds, just short of the end of the pause at about 1.5, so no new burn may
    // have come.
    Play(0.35f);
    EXPECT_THAT(victim->bullets, SizeIs(firstTank));
    // Ends at 2.45 seconds, inside the second tank, which lasts from about 1.5 to 2.5. A longer
    // run would find the flame out again.
    Play(1);
    EXPECT_TRUE(roar->IsPlaying());
    EXPECT_GT(victim->bullets.size(), firstTank);
}

TEST_F(FlamethrowerTest, APausedGameNeitherBurnsNorEmptiesTheTank) {
    MakeFlamethrower(1, 0.5f);
    const Ref<Dummy> victim = SpawnVictim(gun->BulletSpawnPoint->Position() + Vec3(0, 0, 2));
    Play(0.5f);
    const std::size_t burnt = victim->bullets.size();
    Time::SetScale(0);
    // The gun is still ticked each frame, but at time scale 0. Had these three seconds counted,
    // the tank of one second would be long empty.
    Play(3);
    EXPECT_THAT(victim->bullets, SizeIs(burnt));
    Time::SetScale(1);
    // Brings the burning time to 0.9 seconds, still within the first tank.
    Play(0.4f);
    EXPECT_TRUE(roar->IsPlaying());
    EXPECT_GT(victim->bullets.size(), burnt);
}

class MinigunTest : public HeavyGunsTest {
protected:
    void SetUp() override {
        HeavyGunsTest::SetUp();
        gun = Spawn<WeaponEntityGun>("{from: guns/minigun}");
        gun->Init(Game().weaponDataManager->GetWeaponDataOfType(GunType::Minigun));
        gun->weaponBehaviour->Init();
        RunFor(0.5f);
        barrels = gun->GetTransform()->Find("Barrels");
        ASSERT_TRUE(barrels);
    }

    /// Degrees a second, over the next frame.
    float SpinRate() {
        const Vec3 before = barrels->Rotation() * axis::up;
        Play(frameSeconds);
        return Angle(before, barrels->Rotation() * axis::up) / frameSeconds;
    }

    static bool IsSounding(std::string_view sound) { return AudioManager::Instance->IsPlaying(sound); }

    Ref<Transform> barrels;
};

TEST_F(MinigunTest, ItSpinsUpBeforeItsFirstShotAndDownSlowlyAfter) {
    Play(10);
    const float idle = SpinRate();
    // At rest the barrels keep turning at three tenths of full speed, 330 degrees a second.
    EXPECT_NEAR(idle, 0.3f * 1100, 20);

    int shots = 0;
    gun->OnShootEvent.Subscribe(gun, [&shots] { ++shots; });
    Pull();
    // Both sounds start with the pull itself, well before the first round leaves.
    EXPECT_TRUE(IsSounding(AudioID::MinigunSpin));
    EXPECT_TRUE(IsSounding(AudioID::MinigunFire));
    Play(0.2f);
    EXPECT_EQ(shots, 0);
    // Goes on one frame at a time and stops at the first shot, so the spin is measured at that
    // very moment.
    for (int frame = 0; frame < 30 && shots == 0; ++frame) Play(frameSeconds);
    ASSERT_EQ(shots, 1);
    EXPECT_GT(SpinRate(), 1.5f * idle);
    Play(1.3f);
    EXPECT_NEAR(SpinRate(), 1100, 60);

    LetGo();
    Frames(3);
    EXPECT_FALSE(IsSounding(AudioID::MinigunSpin));
    EXPECT_FALSE(IsSounding(AudioID::MinigunFire));
    EXPECT_TRUE(IsSounding(AudioID::MinigunStop));
    Play(1);
    const float slowing = SpinRate();
    // A second after release the barrels have slowed but still turn at more than twice the idle
    // rate, so they neither stop dead nor run on.
    EXPECT_LT(slowing, 1050);
    EXPECT_GT(slowing, 2 * idle);
    Play(20);
    EXPECT_NEAR(SpinRate(), idle, 20);
}

TEST_F(MinigunTest, PuttingItAwayMidFireSilencesItAndItSpinsUpAgainWhenFiredNext) {
    Pull();
    Play(1);
    // Switched off while still held, so the silence must come from the deactivation and not from
    // letting go.
    gun->GetObject()->SetActive(false);
    Frames(3);
    EXPECT_FALSE(IsSounding(AudioID::MinigunSpin));
    EXPECT_FALSE(IsSounding(AudioID::MinigunFire));
    LetGo();
    gun->GetObject()->SetActive(true);
    Pull();
    EXPECT_TRUE(IsSounding(AudioID::MinigunSpin));
    EXPECT_TRUE(IsSounding(AudioID::MinigunFire));
}

}  // namespace
}  // namespace duskline
