/*
 * Routes hits to the armour pieces by kind and decides which piece breaks. The two flags say
 * whether a kind is worn at all; whether a single piece has already flown off is kept in the
 * piece's own gotHit.
 */
#include "enemies/armor/armor_controller.h"

#include "enemies/armor/base_armor.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(ArmorController);

void ArmorController::Describe(Fields& fields) {
    fields.Optional("bodyArmors", bodyArmors);
    fields.Optional("headArmor", headArmor);
}

void ArmorController::ChangeArmorState(ArmorType type, bool worn) {
    if (type == ArmorType::Head && headArmor) {
        hasHeadArmor = worn;
        headArmor->SetActive(worn);
    } else if (type == ArmorType::Body) {
        // Without plates the flag stays false even when armour is asked for, so body hits are then
        // ignored.
        hasBodyArmor = worn && !bodyArmors.empty();
        for (const Ref<BaseArmor>& plate : bodyArmors) plate->SetActive(worn);
    }
}

void ArmorController::InItBodyArmor(float totalHealth) {
    // A total of 100 over four plates gives 25 each; with no plates the division is never reached.
    for (const Ref<BaseArmor>& plate : bodyArmors) plate->health = totalHealth / static_cast<float>(bodyArmors.size());
}

void ArmorController::InItHeadArmor(float headHealth) {
    if (headArmor) headArmor->health = headHealth;
}

void ArmorController::OnDamage(float damage, Vec3 hitDirection, ArmorType type) {
    if (type == ArmorType::Head && hasHeadArmor) {
        // The helmet counts hits, whatever their damage: with a health of 3 the second hit brings
        // it to 1 and knocks it off.
        if (--headArmor->health <= 1) headArmor->OnHit(hitDirection);
    } else if (type == ArmorType::Body && hasBodyArmor) {
        const Ref<BaseArmor>* plate = FindFirst(bodyArmors, [](Ref<BaseArmor> each) { return !each->gotHit; });
        // Only the first plate still in place takes the damage, and any excess is lost: 30 on a
        // plate with 20 left does not touch the next.
        if (plate && ((*plate)->health -= damage) <= 0) (*plate)->OnHit(hitDirection);
    }
}

void ArmorController::OnExplosionHit(Vec3 hitDirection) {
    if (hasBodyArmor) {
        for (const Ref<BaseArmor>& plate : bodyArmors) plate->OnHit(hitDirection);
    }
    if (hasHeadArmor) headArmor->OnHit(hitDirection);
}

void ArmorController::ResetAll() {
    bodyArmors.clear();
    headArmor = {};
    hasBodyArmor = hasHeadArmor = false;
}

}  // namespace duskline
