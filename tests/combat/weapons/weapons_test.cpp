/*
 * Fires single guns at a fixed mark and checks the timing of shots, ammunition, spread, the life
 * of pooled bullets, attachments and skins. MakeGun must come before HoldTrigger, which ticks the
 * gun once a frame and releases it; holding for one frame gives one shot. Bullets belong to the
 * shared pool and not to the gun, so BulletsOut looks for them there.
 */
#include "combat/guns/weapon_data.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/weapons/weapon_behaviour.h"
#include "combat/weapons/weapon_body.h"
#include "combat/weapons/weapon_bullet_base.h"
#include "combat/weapons/weapon_bullet_pool.h"
#include "engine/render/outline.h"
#include "support/combat_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;

class WeaponsTest : public CombatTest {
protected:
    // The same point as the aim transform in MakeGun; the two have to be changed together.
    static inline const Vec3 mark{0, 0.09f, 6};

    void SetUp() override { StartGame(); }

    /// A gun of 7 damage at the origin, aimed at the mark; `changes` are laid over the base template.
    Ref<WeaponEntityGun> MakeGun(std::string_view changes = "") {
        // The changes are entries of a YAML mapping without braces of their own, since they are
        // put inside the braces here.
        gun = Spawn<WeaponEntityGun>(Format("{{from: guns/gun_base, {}}}", changes));
        gun->SetDamage(7);
        gun->SetAimTransform(Spawn("position: [0, 0.09, 6]")->GetTransform());
        gun->weaponBehaviour->Init();
        return gun;
    }

    void HoldTrigger(float seconds) {
        gun->OnShootingStart();
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            Frames();
            gun->Tick();
        }
        gun->OnShootingStop();
    }

    static std::vector<Ref<WeaponBulletBase>> BulletsOut() {
        // The search leaves out inactive objects, so a bullet that has gone back to the pool is
        // not counted.
        return Game().weaponBulletPool->GetAllInChildren<WeaponBulletBase>();
    }

    Ref<WeaponEntityGun> gun;
};

TEST_F(WeaponsTest, BurstsPauseAndStartAfreshWithEachPull) {
    MakeGun(
        "WeaponBehaviour: {initialDelay: 0.19, fireDelay: 0.09, burstFire: true, burstFireCount: 3, burstFireDelay: "
        "0.49}");
    std::vector<int> frames;
    std::int64_t pulledAt = 0;
    // Frames are counted from the latest pull, so both pulls can be compared by the same numbers.
    gun->OnShootEvent.Subscribe(gun, [&] { frames.push_back(static_cast<int>(Time::Frame() - pulledAt)); });
    for (const float seconds : {0.95f, 0.45f}) {
        pulledAt = Time::Frame();
        HoldTrigger(seconds);
    }
    // With frames of a 60th of a second, 0.19 s is first reached at frame 12, each 0.09 s takes 6
    // frames and the 0.49 s pause takes 30, giving 12, 18, 24 and 54. The second pull starts again
    // at 12 instead of carrying on the old burst.
    EXPECT_THAT(frames, ElementsAre(12, 18, 24, 54, 12, 18, 24));
}

TEST_F(WeaponsTest, AnEmptyMagazineStopsTheCountButNotTheBullets) {
    const Ref<Dummy> dummy = SpawnDummy(mark);
    MakeGun()->currentAmmoCount = 1;
    HoldTrigger(0.55f);
    // Gives the last bullets time to strike and return to the pool.
    RunFor(2);
    // Three shots from one round leave the count at 0, not below it.
    EXPECT_EQ(gun->currentAmmoCount, 0);
    EXPECT_THAT(dummy->bullets, ElementsAre(7, 7, 7));
    EXPECT_THAT(BulletsOut(), SizeIs(0));
}

TEST_F(WeaponsTest, AnEnemyGunEitherHitsOrGoesClearlyWide) {
    MakeGun("WeaponEntityGun: {IsPlayerGun: false, accuracy: 0.7}");
    int misses = 0;
    for (int shot = 0; shot < 1000; ++shot) {
        const float error = Angle(gun->GetBulletSpawnPointRotation() * axis::forward, axis::forward);
        // An angle between 0.1 and 5 degrees would be a near miss that looks like a hit, so none
        // may occur.
        EXPECT_TRUE(error < 0.1f || error > 5) << error;
        misses += error > 5;
    }
    // An accuracy of 0.7 means about 300 misses in 1000 shots. The margin of 50 is over three
    // standard deviations, each about 14.5.
    EXPECT_NEAR(misses, 300, 50);
}

TEST_F(WeaponsTest, BulletsOfADestroyedGunHurtNobodyAndGoBackToThePool) {
    const Ref<Dummy> dummy = SpawnDummy(mark);
    MakeGun("with: {bullet: Arrow}");
    HoldTrigger(frameSeconds);
    EXPECT_THAT(BulletsOut(), SizeIs(1));
    // The gun goes while its arrow is in flight. The arrow has to return to the pool without
    // hurting the dummy on the mark.
    gun->DestroyObject();
    RunFor(0.5f);
    EXPECT_THAT(dummy->bullets, SizeIs(0));
    EXPECT_THAT(BulletsOut(), SizeIs(0));
}

TEST_F(WeaponsTest, ARocketBlastsEachColliderInReachAndIsVisibleWhenReused) {
    const Ref<Dummy> dummy = SpawnDummy(mark);
    MakeGun("with: {bullet: Bazooka}");
    HoldTrigger(frameSeconds);
    const Ref<WeaponBulletBase> rocket = BulletsOut().at(0);
    // Long enough for the rocket to blow up and go back to the pool, so the next shot can take it
    // again.
    RunFor(11);
    // One rocket leaves two entries, because the blast counts by collider and not by dummy.
    EXPECT_THAT(dummy->blasts, ElementsAre(7, 7));

    HoldTrigger(frameSeconds);
    EXPECT_THAT(BulletsOut(), ElementsAre(rocket));
    // The pool hands out the same rocket again, and its shell has to be switched on once more.
    EXPECT_TRUE(rocket->GetTransform()->Find("Shell")->IsActive());
    RunFor(1);
    EXPECT_THAT(dummy->blasts, SizeIs(4));
}

TEST_F(WeaponsTest, APatternFansItsBulletsOutForOneCartridge) {
    // Two bullets 60 degrees apart leave at 30 degrees to either side, and on a radius of 1 the
    // sine of 30 degrees puts them at x = -0.5 and 0.5.
    MakeGun("WeaponBehaviour: remove, WeaponBehaviourPattern: {patternCount: 2, patternGap: 60, radius: 1}");
    HoldTrigger(frameSeconds);
    std::vector<float> sideways;
    for (const auto& bullet : BulletsOut()) sideways.push_back(bullet->GetTransform()->Position().x);
    EXPECT_THAT(sideways, ElementsAre(FloatNear(-0.5f, 0.01f), FloatNear(0.5f, 0.01f)));
    EXPECT_EQ(gun->currentAmmoCount, gun->maxAmmoCount - 1);
}

TEST_F(WeaponsTest, AttachmentsComeEverySecondLevelAndOnlyANewOneIsHighlighted) {
    const auto body = Spawn<WeaponBody>(R"(
WeaponBody: {attachmentParts: [Part1, Part2]}
children: [{name: "Part${number}", Outline: {enabled: false}, copies: 2}])");
    // Collected before the first setup, while the parts are still active, because this search
    // skips inactive ones.
    const auto parts = body->GetAllInChildren<Outline>();
    // The parts shown are (level - 1) / 2 rounded down, at most the two there are: level 4 gives
    // 1, level 5 gives 2, level 30 still 2. A highlight comes only at the levels that add a part,
    // 3 and 5.
    const struct { int level, shown, highlighted; } steps[] = {{2, 0, 0}, {3, 1, 1}, {4, 1, 0}, {5, 2, 1}, {30, 2, 0}};
    for (const auto& step : steps) {
        body->SetupAttachments(step.level, true);
        EXPECT_EQ(std::ranges::count_if(parts, [](auto part) { return part->IsActive(); }), step.shown) << step.level;
        EXPECT_EQ(std::ranges::count_if(parts, [](auto part) { return part->IsLive(); }), step.highlighted)
            << step.level;
    }
}

TEST_F(WeaponsTest, OfOverlappingSkinLoadsOnlyTheLatestIsWorn) {
    AddFile("templates/slow_skin.yaml", "WeaponBody: {}");
    AddFile("templates/quick_skin.yaml", "WeaponBody: {}");
    const Asset<WeaponData> data = Game().weaponDataManager->GetSelectedWeaponData();
    data->Skins.at(0).skinAsset = AssetReference<Template>("quick_skin");
    data->Skins.at(1).skinAsset = AssetReference<Template>("slow_skin");
    MakeGun("WeaponEntityGun: {hasSkins: true}")->Init(data);
    RunFor(0.5f);

    // No frame runs between the two calls, so the second request comes while the first may still
    // be loading.
    gun->SetupSkin(1);
    gun->SetupSkin(0);
    RunFor(0.5f);
    // Inactive bodies are included, so a skin left hidden on the gun would fail the test too.
    const auto bodies = gun->GetAllInChildren<WeaponBody>(Search::IncludeInactive);
    ASSERT_THAT(bodies, SizeIs(1));
    EXPECT_EQ(bodies[0]->Name(), "quick_skin");
}

}  // namespace
}  // namespace duskline
