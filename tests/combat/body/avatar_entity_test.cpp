/*
 * Runs a soldier body in a started game and checks movement, cover, vaulting, weapon handling,
 * reloading, throwing and the ragdoll. The fixture builds a ground and the avatar, and its helpers
 * make target points, covers and guns. Tests give an order, let game time pass with RunFor or
 * RunUntil, and then measure bones, transforms and counted callbacks. Covers are placed where the
 * body stands at that moment, so the order of moves and MakeCover calls matters.
 */
#include "combat/body/avatar_entity.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_rig_controller.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/body/rag_doll_controller.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/zones/cover_entity.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"

namespace duskline {
namespace {

class AvatarEntityTest : public GameTest {
protected:
    AvatarEntityTest() {
        StartGame();
        // The box is 1 high and centred at -0.5, which puts the ground's surface at 0.
        Spawn("{layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}");
        avatar = Spawn<AvatarEntity>("from: figures/soldier_body");
        avatar->Init();
        Frames();
    }

    Ref<Transform> Bone(std::string_view name) const { return avatar->GetTransform()->Find(name); }
    Vec3 Position() const { return avatar->GetTransform()->Position(); }
    static Ref<Transform> Point(Vec3 at) {
        const Ref<Transform> point = SceneObject::Create("Point")->GetTransform();
        point->SetPosition(at);
        return point;
    }
    /// A cover where the body stands; a high one is left to the right.
    Ref<CoverEntity> MakeCover(CoverType type) const {
        const auto cover = Spawn<CoverEntity>(
            Format("from: level/cover\nCoverEntity: {{CoverType: {}, ShowVisual: false}}", EnumName(type)));
        // Shifts the cover by the gap between its own point and the body, so that the point lands
        // on the body wherever the prefab keeps it.
        cover->GetTransform()->SetPosition(Position() - cover->CoverPoint->Position());
        return cover;
    }
    Ref<WeaponEntityGun> Equip(GunType type) {
        avatar->avatarWeaponController->EquipGun(type);
        // The gun is not expected at once: the wait ends when the avatar holds one of the asked
        // type, since an earlier gun may still be in hand.
        EXPECT_TRUE(RunUntil(
            [&] { return avatar->GetWeaponEntityGun() && avatar->GetWeaponEntityGun()->GetGunType() == type; }));
        Frames();
        return avatar->GetWeaponEntityGun();
    }
    // The callback keeps a reference to the counter, so the counter must outlive the order it is
    // given to.
    Callback<> Count(int& calls) const {
        return {avatar, [&calls] { ++calls; }};
    }

    Ref<AvatarEntity> avatar;
};

// Looks for sliding feet by comparing the left foot's place in successive frames, for those frames
// in which it is down.
TEST_F(AvatarEntityTest, APlantedFootStaysPutAtEveryGait) {
    for (const MoveType gait : {MoveType::Walk, MoveType::Crouch, MoveType::Run}) {
        int arrivals = 0;
        avatar->MoveToPoint(Point(Position() + Vec3(0, 0, 9)), gait, Count(arrivals));
        // Gives the body time to get into its gait before any frame is measured.
        RunFor(0.8f);
        int flatFrames = 0;
        for (int frame = 0; frame < 70; ++frame) {
            const Vec3 before = Bone("LeftFoot")->Position();
            Frames();
            const Vec3 after = Bone("LeftFoot")->Position();
            // The higher of the two heights must be low, so a frame in which the foot lands or
            // lifts is left out.
            if (std::max(before.y, after.y) - Position().y > 0.092f) continue;
            ++flatFrames;
            EXPECT_LT(Distance(before, after), 0.006f) << EnumName(gait);
        }
        // Without this the test would pass if the foot never came low enough to be measured.
        EXPECT_GT(flatFrames, 3) << EnumName(gait);
        // Waiting for the arrival also lets the walk finish with the counter before the next round
        // creates a new one.
        EXPECT_TRUE(RunUntil([&] { return arrivals == 1; }));
    }
}

// Gives the body a new cover while it hides behind an old one and checks that it leaves by the old
// one.
TEST_F(AvatarEntityTest, LeavesByTheCoverItEnteredBeforeItMoves) {
    const Ref<CoverEntity> high = MakeCover(CoverType::High);
    int turns = 0;
    std::vector<Ref<CoverEntity>> left;
    avatar->OnExitCoverEvent.Subscribe(avatar, [&](Ref<CoverEntity> cover) { left.push_back(cover); });
    avatar->SetCoverEntity(high);
    // The body is not hidden yet, so there is nothing to turn, and the callback must run within
    // the call itself.
    avatar->ToggleHideBehindCover(false, Count(turns));
    EXPECT_EQ(turns, 1);
    avatar->ToggleHideBehindCover(true, Count(turns));
    RunFor(0.5f);
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(avatar->bodyTransform->LocalEuler().y, 180, 0.1f);

    const Ref<CoverEntity> next = MakeCover(CoverType::High);
    // The cover was made at the body's place and is moved away here, which leaves a run of about
    // 20 units.
    next->GetTransform()->SetPosition({0, 0, 20});
    avatar->SetCoverEntity(next);
    avatar->MoveToPoint(next->CoverPoint, MoveType::Run, Count(turns));
    RunFor(0.3f);
    // One entry means that the exit was reported once, and for the cover left, not for the one set
    // since.
    EXPECT_THAT(left, testing::ElementsAre(high));
    // Shortly after the order the body must still be near the old cover, having spent the time on
    // leaving it.
    EXPECT_LT(Length(Position()), 2.5f);
    EXPECT_TRUE(RunUntil([&] { return turns == 3; }));
    EXPECT_LE(Distance(Position(), next->CoverPoint->Position()), 0.4f);
}

// Orders a run from within the vault's completion, where a leftover height or animation weight
// would carry over into the run.
TEST_F(AvatarEntityTest, AVaultThatRunsOnEndsOnTheGround) {
    avatar->SetCoverEntity(MakeCover(CoverType::Low));
    avatar->ToggleHideBehindCover(true);
    RunFor(0.5f);
    int arrivals = 0;
    avatar->VaultOverCover({avatar, [&] { avatar->MoveToPoint(Point({0, 0, 8}), MoveType::Run, Count(arrivals)); }});
    EXPECT_TRUE(RunUntil([&] { return arrivals == 1; }));
    EXPECT_NEAR(avatar->bodyTransform->LocalPosition().y, 0, 1e-4f);
    const auto vaultLayer = static_cast<int>(AvatarAnimationLayerType::VaultOver);
    // The layer must have faded out fully, or it would still mix the vault into the run.
    EXPECT_EQ(avatar->avatarAnimationController->animator->LayerWeight(vaultLayer), 0);
}

// Puts each gun through running, both covers, idling and aiming, and measures the fists against
// the gun's hand targets in each pose.
TEST_F(AvatarEntityTest, TheHandsStayOnTheGunAndTheGunOnItsTarget) {
    for (const GunType type : {GunType::AK47, GunType::Handgun}) {
        const Ref<WeaponEntityGun> gun = Equip(type);
        const auto expectHeld = [&](std::string_view pose) {
            // The wait is longer than the 0.2 seconds given to raising the weapon, so poses are
            // measured after the blend.
            RunFor(0.6f);
            EXPECT_LT(Distance(Bone("RightFist")->Position(), gun->RightHandIkTarget->Position()), 0.02f) << pose;
            EXPECT_LT(Distance(Bone("LeftFist")->Position(), gun->LeftHandIkTarget->Position()), 0.02f) << pose;
        };
        avatar->MoveToPoint(Point(Position() + Vec3(0, 0, 9)), MoveType::Run);
        expectHeld("running");
        avatar->StopMovement();
        for (const CoverType cover : {CoverType::Low, CoverType::High}) {
            avatar->SetCoverEntity(MakeCover(cover));
            avatar->ToggleHideBehindCover(true);
            expectHeld(EnumName(cover));
            avatar->ToggleHideBehindCover(false);
            expectHeld("idle");
        }
        avatar->StartAimingWeapon(0.2f);
        // The points lie level ahead, high to the left, and low, close and to the right, to try
        // the aim in different directions.
        for (const Vec3& offset : {Vec3(0, 1.5f, 10), Vec3(-5, 7, 8), Vec3(3, 0, 4)}) {
            avatar->SetBodyAimTargetPosition(Position() + offset);
            avatar->SetWeaponAimTargetPosition(Position() + offset);
            expectHeld("aiming");
            // The angle is taken from the gun's own position, not the body's, as the two differ
            // most for near targets.
            EXPECT_LT(Angle(gun->GetTransform()->Forward(), Position() + offset - gun->GetTransform()->Position()),
                      0.5f);
        }
        avatar->StopAimingWeapon(0);
    }
}

// Reloads without a cover, behind a low one and behind a high one, then tries a turn order and a
// death in the middle of a reload.
TEST_F(AvatarEntityTest, AReloadTakesTheGunsTimeInEveryCoverAndCompletesOnceWithAFullMagazine) {
    const Ref<WeaponEntityGun> gun = Equip(GunType::AK47);
    std::vector<int> magazines;
    float startedAt = 0;
    avatar->OnReloadStartEvent.Subscribe(avatar, [&] { startedAt = Time::Now(); });
    // Each completion adds the ammo count at that moment, so the list shows both how often it came
    // and whether the magazine was full.
    avatar->OnReloadCompleteEvent.Subscribe(avatar, [&] {
        magazines.push_back(gun->currentAmmoCount);
        EXPECT_NEAR(Time::Now() - startedAt, gun->reloadTime, 0.06f);
    });
    // The list is built before the first round, so both covers stand at the same spot. The empty
    // reference is the round without cover.
    for (const Ref<CoverEntity>& cover : {Ref<CoverEntity>(), MakeCover(CoverType::Low), MakeCover(CoverType::High)}) {
        avatar->ToggleHideBehindCover(false);
        avatar->SetCoverEntity(cover);
        gun->currentAmmoCount = 0;
        avatar->StartReload();
        EXPECT_TRUE(avatar->isReloading()) << "from the order, through the turn into cover";
        RunFor(7);
        // Taking the list out also empties it, so each round sees only its own completions.
        EXPECT_THAT(std::exchange(magazines, {}), testing::ElementsAre(gun->maxAmmoCount));
        EXPECT_FALSE(avatar->isReloading());
        // After the reload the body hides exactly when it has a cover, though the round began with
        // it turned out.
        EXPECT_EQ(avatar->isHiddenBehindCover, avatar->HasCover());
    }

    avatar->ToggleHideBehindCover(false);
    avatar->StartReload();
    // The high cover of the last round is still set. Ordering the body out right after the reload
    // begins must neither cancel the reload nor complete it twice.
    avatar->ToggleHideBehindCover(false);
    RunFor(7);
    EXPECT_EQ(std::exchange(magazines, {}).size(), 1U) << "a reload outlives the turn into cover";

    avatar->SetCoverEntity({});
    avatar->StartReload();
    // Death ends the reload: even after its full time no completion may come.
    avatar->OnDeath();
    RunFor(7);
    EXPECT_THAT(magazines, testing::IsEmpty());
}

// Checks a throw twice: in the middle, with the gun away and the body turned out, and after it,
// with both restored.
TEST_F(AvatarEntityTest, AThrowFromCoverPutsTheGunAwayAndTurnsBack) {
    const Ref<WeaponEntityGun> gun = Equip(GunType::AK47);
    avatar->SetCoverEntity(MakeCover(CoverType::Low));
    avatar->ToggleHideBehindCover(true);
    RunFor(0.5f);
    int releases = 0;
    avatar->ThrowThrowableObject(Count(releases), Point({0, 0, 10}));
    RunFor(0.4f);
    EXPECT_FALSE(gun->IsActive());
    // The body must face the throw's target, which lies straight ahead, instead of its hiding
    // direction.
    EXPECT_LT(Angle(avatar->bodyTransform->Forward(), axis::forward), 10);
    RunFor(2);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(gun->IsActive());
    // Behind a low cover the body rests at 135, where a high one has it at 180.
    EXPECT_NEAR(avatar->bodyTransform->LocalEuler().y, 135, 0.1f);
}

// Hands the dead body over to physics, pushes it at the chest, and checks where it ends up.
TEST_F(AvatarEntityTest, TheRagdollFallsInOnePieceAndSettles) {
    const Ref<RagDollController> ragdoll = avatar->Get<RagDollController>();
    avatar->OnDeath();
    // The animator goes off before the bodies are freed, so that animation and physics do not both
    // set the bones.
    avatar->avatarAnimationController->ToggleAnimator(false);
    ragdoll->ChangeRigidbodyKinematicState(false);
    ragdoll->ChangeRagDollColliderState(true);
    ragdoll->AddForceAtPoint(Bone("Chest")->Position(), 20, 0.4f);
    RunFor(4);
    const Vec3 head = Bone("Head")->Position();
    RunFor(1);
    // A second after the first reading the head must have hardly moved, so the body is at rest and
    // not trembling.
    EXPECT_LT(Distance(head, Bone("Head")->Position()), 0.01f);
    // Allows a head height from 0 to 0.3, which means lying on the ground and not sunk into it.
    EXPECT_NEAR(head.y, 0.15f, 0.15f);
    EXPECT_LT(head.z, -0.3f);
    // Head and hips this close together show that the joints held.
    EXPECT_LT(Distance(head, Bone("Hips")->Position()), 0.65f);
}

}  // namespace
}  // namespace duskline
