/*
 * Gives callers constants to pass to the audio manager instead of string literals. The manager
 * looks the string up by exact, case-sensitive match among the identifiers that content supplies,
 * and ignores one that it does not find. A value must therefore change together with its entry,
 * while the constant's own name matters only to C++ code.
 */
#pragma once

/// The identifiers of the sounds that code plays; each has an entry in templates/common/audio.yaml.
namespace duskline::AudioID {

// The name does not make a sound music: the Group of its entry does, and with it the volume that
// applies and what happens during a pause.
inline constexpr char BGMusic[] = "BGMusic";
inline constexpr char BossMusic[] = "BossMusic";
// The underscore is part of the key, although AmbienceWind has none.
inline constexpr char Ambience_Rain[] = "Ambience_Rain";
inline constexpr char AmbienceWind[] = "AmbienceWind";
inline constexpr char BulletFire[] = "BulletFire";
inline constexpr char Ricochet[] = "Ricochet";
inline constexpr char ArmorHit[] = "ArmorHit";
inline constexpr char BodyHit[] = "BodyHit";
inline constexpr char HeadShot[] = "HeadShot";
inline constexpr char ExplosionBarrel[] = "ExplosionBarrel";
// The spelling is part of the key too, so correcting it here alone would silence the sound.
inline constexpr char ExplosionGranade[] = "ExplosionGranade";
inline constexpr char Reload[] = "Reload";
inline constexpr char Footstep[] = "Footstep";
inline constexpr char EnterCover[] = "EnterCover";
inline constexpr char ShellDrop[] = "ShellDrop";
inline constexpr char MacheteSwing[] = "MacheteSwing";
// The manager silences one entry at a time, so stopping one of the four Minigun identifiers leaves
// the other three as they are.
inline constexpr char MinigunFire[] = "MinigunFire";
inline constexpr char MinigunSpin[] = "MinigunSpin";
inline constexpr char MinigunStop[] = "MinigunStop";
inline constexpr char MinigunStart[] = "MinigunStart";
inline constexpr char ExplosionMissileLaunch[] = "ExplosionMissileLaunch";
inline constexpr char DroneShot[] = "DroneShot";
inline constexpr char PlayerDamage[] = "PlayerDamage";
inline constexpr char ArrowFire[] = "ArrowFire";
inline constexpr char ZombieHit[] = "ZombieHit";
// Whole strings are compared, so this and the two longer ZombieDeath names below are separate
// entries, each with its own clips, volume and sources.
inline constexpr char ZombieDeath[] = "ZombieDeath";
inline constexpr char PoisonZombieDeath[] = "PoisonZombieDeath";
inline constexpr char BruteZombieDeath[] = "BruteZombieDeath";
inline constexpr char LaserShit[] = "LaserShit";
inline constexpr char ZombieScream[] = "ZombieScream";
inline constexpr char WeaponEquip[] = "WeaponEquip";
inline constexpr char UIGunSelect[] = "UIGunSelect";
inline constexpr char UIGunUpgrade[] = "UIGunUpgrade";
inline constexpr char UIWeaponUnlock[] = "UIWeaponUnlock";
inline constexpr char UIPlayStart[] = "UIPlayStart";
inline constexpr char UIClick[] = "UIClick";
inline constexpr char UILevelComplete[] = "UILevelComplete";
inline constexpr char XpAdd[] = "XpAdd";
inline constexpr char ChestAppear[] = "ChestAppear";
inline constexpr char ItemPop[] = "ItemPop";
inline constexpr char ItemCollect[] = "ItemCollect";
inline constexpr char Progress[] = "Progress";
inline constexpr char Heal[] = "Heal";
inline constexpr char Unlock[] = "Unlock";
inline constexpr char GoldCollect[] = "GoldCollect";
inline constexpr char MoneyCollect[] = "MoneyCollect";
inline constexpr char AchievementUnlock[] = "AchievementUnlock";
inline constexpr char GunSwap[] = "GunSwap";
inline constexpr char Scroll[] = "Scroll";
inline constexpr char Placed[] = "Placed";
// PlayZombieAmbience uses this one to fade the sound in; a plain Play of it would start at full
// entry volume.
inline constexpr char ZombieAmbience[] = "ZombieAmbience";
inline constexpr char UILevelFail[] = "UILevelFail";

}  // namespace duskline::AudioID
