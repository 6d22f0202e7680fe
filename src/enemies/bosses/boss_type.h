/*
 * Lists the kinds of boss by which stats are looked up.
 */
#pragma once

namespace duskline {

enum class BossType { HumanTank, HumanHelicopter, HumanBurner, HumanJetPack, CybernaticBeast, Summoner, Drone };

}  // namespace duskline
