/*
 * Checks a balance-sheet row against the gun it describes and works out how long a full magazine
 * lasts.
 */
#include "combat/guns/weapon_info.h"

namespace duskline {

void WeaponInfo::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("amoCount", amoCount);
    fields.Optional("amoCountIncrease", amoCountIncrease);
    fields.Required("reloadTime", reloadTime);
    fields.Required("fireDelay", fireDelay);
    fields.Required("damage", damage);
    fields.Optional("damageIncrease", damageIncrease);
    fields.Expect(amoCount >= 1, "amoCount", "must be 1 or more");
    fields.Expect(reloadTime > 0, "reloadTime", "must be above 0");
    fields.Expect(fireDelay > 0, "fireDelay", "must be above 0");
}

std::string WeaponInfo::DisagreementWith(const WeaponData& gun) const {
    const std::pair<const char*, std::pair<float, float>> columns[] = {
        {"amoCount", {amoCount, static_cast<float>(gun.baseAmmo)}},
        {"amoCountIncrease", {amoCountIncrease, gun.perUpgradeAmmoIncrease}},
        {"reloadTime", {reloadTime, gun.reloadTime}},
        {"fireDelay", {fireDelay, gun.fireDelay}},
        {"damage", {damage, gun.baseDamage}},
        {"damageIncrease", {damageIncrease, gun.perUpgradeDamageIncrease}},
    };
    std::string differs;
    for (const auto& [name, values] : columns) {
        // Decimal values need not be exactly equal as floats, so gaps below 0.0001 pass. A
        // fireDelay of 0.2 against 0.25 is reported, with "; " between several differences.
        if (std::abs(values.first - values.second) < 1e-4f) continue;
        differs += Format("{}{} {} where {}'s file says {}", differs.empty() ? "" : "; ", name, values.first, gun.Title,
                          values.second);
    }
    return differs;
}

std::string WeaponInfo::ShootingTime(int maxLevel) const {
    const float shots = AmoCount(maxLevel);
    // Thirty shots at 0.1 seconds take 3 seconds; in bursts of 3 with 0.5 seconds of pause, ten
    // pauses add 5, giving "8.00s".
    return Format("{:.2f}s", shots * fireDelay + GetBurstTime(shots));
}

}  // namespace duskline
