#pragma once

#include "engine/engine.h"

namespace duskline {

class BaseArmor;

enum class ArmorType { None, Body, Head };

/// A soldier's plates and helmet. They count their own hits and fly off, but spare the soldier no damage.
class ArmorController final : public Component {
public:
    /// Shows or hides the pieces of that kind.
    void ChangeArmorState(ArmorType type, bool worn);
    /// Splits the health evenly among the plates.
    void InItBodyArmor(float totalHealth);
    void InItHeadArmor(float headHealth);
    /// Plates break one after another; the helmet goes when it has one hit left.
    void OnDamage(float damage, Vec3 hitDirection, ArmorType type);
    /// Strips everything that is left.
    void OnExplosionHit(Vec3 hitDirection);
    void ResetAll();

    bool hasBodyArmor = false;
    bool hasHeadArmor = false;

private:
    void Describe(Fields& fields) override;

    std::vector<Ref<BaseArmor>> bodyArmors;
    Ref<BaseArmor> headArmor;
};

}  // namespace duskline
