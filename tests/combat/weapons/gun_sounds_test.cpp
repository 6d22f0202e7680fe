/*
 * Measures how loud the guns are really heard, by joining what the mixer is playing with the
 * loudness of each sound's synthesised recipe. GunSoundsHeard takes a snapshot of the current
 * frame, so a test has to call it while the shot still sounds. The player's guns must each have a
 * set of sounds of their own within one loudness band, and an enemy's rifle must stay below that
 * band.
 */
#include <cmath>
#include <set>

#include "combat/guns/weapon_data_manager.h"
#include "core/game_constant.h"
#include "enemies/enemy_manager.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/audio/synth/meter.h"
#include "engine/audio/synth/sound_recipe.h"
#include "engine/audio/synth/synthesiser.h"
#include "support/combat_test.h"

namespace duskline {
namespace {

/// How loud a sound is heard, in LUFS: its loudest 100 ms at the level the mixer plays it at.
float HeardLoudness(const std::string& sound, float level) {
    const Asset<Sound> recipe = Asset<Sound>::Find(sound);
    // The level is a factor and becomes decibels here: 0.5 takes off about 6. It must be above
    // zero, since the logarithm of zero is minus infinity.
    return Measure(Synthesise(recipe->Recipe()), recipe->Recipe().loop).loudest + 20 * std::log10(level);
}

/// The guns' sounds heard now, each at the loudness it is heard at. The falling brass is every gun's.
std::map<std::string, float> GunSoundsHeard() {
    std::map<std::string, float> heard;
    for (const Mixer::Heard& playing : Use<Mixer>().Playing()) {
        if (playing.level <= 0 || !playing.sound.starts_with("weapons/") || playing.sound == "weapons/shell_drop")
            continue;
        // A sound playing several times at once counts with its loudest instance, not with the
        // sum.
        heard[playing.sound] = std::max(heard[playing.sound], playing.level);
    }
    // The values change from mixer levels to loudness only now, so each sound is synthesised once
    // however many instances play.
    for (auto& [sound, level] : heard) level = HeardLoudness(sound, level);
    return heard;
}

class GunSoundsTest : public CombatTest {};

TEST_F(GunSoundsTest, EachOfThePlayersGunsFiresAShotOfItsOwnAtTheLevelOfAShot) {
    const GunType guns[] = {GunType::Handgun, GunType::MP5,       GunType::Uzi,      GunType::M4,
                            GunType::Sniper,  GunType::Crossbow,  GunType::LaserGun, GunType::HeavyMachineGun_PLAYER,
                            GunType::Minigun, GunType::HybridGun, GunType::Bazooka};
    Preferences::SetInt(GameConstant::SelectedLightGunKey, static_cast<int>(GunType::Handgun));
    StartInCover();
    // Keyed by the whole set of sounds: two guns may share one sound as long as another tells them
    // apart.
    std::map<std::set<std::string>, GunType> shots;
    for (const GunType gun : guns) {
        const std::string name = Game().weaponDataManager->GetWeaponDataOfType(gun)->Title;
        // The weapon is selected before the level is loaded, so the player starts with it; the
        // assertion below makes sure.
        Game().weaponDataManager->SetSelectedWeapon(gun);
        LoadLevel(0);
        AwaitZone();
        RunFor(1.5f);
        ASSERT_EQ(Shooting().currentWeaponEntityGun->GetGunType(), gun) << name;
        Press();
        ASSERT_TRUE(RunUntil([] { return Gun().currentAmmoCount < Gun().maxAmmoCount; }, 3)) << name;
        // Two frames after the first round has gone, its sounds are playing and have not yet died
        // away.
        Frames(2);
        const std::map<std::string, float> heard = GunSoundsHeard();
        Release();
        // Lets the last sounds fade before the next gun is measured.
        RunFor(1.5f);

        std::set<std::string> shot;
        // A floor far below the accepted band, so a silent gun fails the range check as well.
        float loudest = -100;
        for (const auto& [sound, loudness] : heard) {
            shot.insert(sound);
            loudest = std::max(loudest, loudness);
        }
        EXPECT_FALSE(shot.empty()) << name << " is silent";
        // The band of the player's shot, for the fastest gun and the slowest.
        EXPECT_THAT(loudest, testing::AllOf(testing::Ge(-25), testing::Le(-19))) << name;
        // If the set is already there, emplace adds nothing and returns the earlier entry, which
        // names the gun that sounds the same.
        const auto [same, isNew] = shots.emplace(shot, gun);
        EXPECT_TRUE(isNew) << name << " sounds as "
                           << Game().weaponDataManager->GetWeaponDataOfType(same->second)->Title << " does";
    }
}

TEST_F(GunSoundsTest, ARiflemansShotIsHeardWellUnderThePlayersOwn) {
    StartInCover(
        {{"with: {low: [[0, 0, 10]]}, Zone: {waves: [{WaveEnemyInfos: [{enemyType: HumanShooter}]}]}", quietZone}});
    float loudest = -100;
    // Every frame is sampled because a shot is short and the moment it comes is not known. The
    // player never presses, so the gun sounds are the rifleman's.
    for (int frame = 0; frame < RoundToInt(12 / frameSeconds); ++frame) {
        Frames();
        for (const auto& [sound, loudness] : GunSoundsHeard()) loudest = std::max(loudest, loudness);
    }
    ASSERT_GT(loudest, -100) << "the rifleman never fired";
    // Two decibels under the lower edge of the band set for the player's guns.
    EXPECT_LE(loudest, -27);
}

}  // namespace
}  // namespace duskline
