#pragma once

#include "combat/weapons/weapon_bullet_type.h"
#include "engine/engine.h"

namespace duskline {

class WeaponBulletBase;

struct BulletPoolInfo {
    WeaponBulletType weaponBulletType = WeaponBulletType::Normal;
    Asset<Template> bulletTemplate;
    /// It keeps up to 20 more idle bullets than this.
    int PoolSize = 30;
    ObjectPool<WeaponBulletBase> BulletPool;

    void Describe(Fields& fields);
};

/// The bullets that all guns share, made on demand and kept from level to level.
class WeaponBulletPool final : public Component {
public:
    Ref<WeaponBulletBase> GetBulletFromPool(WeaponBulletType type);
    /// Harmless twice.
    void ReturnToPool(WeaponBulletType type, Ref<WeaponBulletBase> bullet);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    ObjectPool<WeaponBulletBase>& PoolOf(WeaponBulletType type);

    std::vector<BulletPoolInfo> PoolTypeList;
};

}  // namespace duskline
