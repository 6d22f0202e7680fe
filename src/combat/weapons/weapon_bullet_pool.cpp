/*
 * Hands out and takes back bullets from one object pool per bullet type. OnCreate gives each pool
 * its hooks: a new bullet is made from the entry's template, switched on when fetched and off when
 * returned. Get and return both find the pool by using the type's enum value as an index, which is
 * why Describe insists that the list matches the enum in length and order.
 */
#include "combat/weapons/weapon_bullet_pool.h"

#include "combat/weapons/weapon_bullet_base.h"

namespace duskline {
namespace {

constexpr int spareBullets = 20;

}  // namespace

REGISTER_COMPONENT(WeaponBulletPool);

void BulletPoolInfo::Describe(Fields& fields) {
    fields.Required("WeaponBulletType", weaponBulletType);
    fields.Required("bulletTemplate", bulletTemplate);
    fields.Optional("PoolSize", PoolSize);
}

void WeaponBulletPool::Describe(Fields& fields) {
    fields.Required("PoolTypeList", PoolTypeList);
    fields.Expect(
        std::ranges::equal(PoolTypeList, EnumValues<WeaponBulletType>(), {}, &BulletPoolInfo::weaponBulletType),
        "PoolTypeList", "expected a pool for each kind of bullet, in order");
}

void WeaponBulletPool::OnCreate() {
    for (BulletPoolInfo& info : PoolTypeList) {
        ObjectPool<WeaponBulletBase>& pool = info.BulletPool;
        // The hook holds a reference to the list's own entry, so PoolTypeList must not grow,
        // shrink or be reordered after this.
        pool.create = [this, &info] { return Instantiate<WeaponBulletBase>(info.bulletTemplate, GetTransform()); };
        pool.onGet = [](Ref<WeaponBulletBase> bullet) { bullet->SetActive(true); };
        pool.onRelease = [](Ref<WeaponBulletBase> bullet) { bullet->SetActive(false); };
        pool.maxIdle = static_cast<std::size_t>(info.PoolSize) + spareBullets;
    }
}

ObjectPool<WeaponBulletBase>& WeaponBulletPool::PoolOf(WeaponBulletType type) {
    return PoolTypeList.at(static_cast<std::size_t>(type)).BulletPool;
}

Ref<WeaponBulletBase> WeaponBulletPool::GetBulletFromPool(WeaponBulletType type) {
    return PoolOf(type).Get();
}

void WeaponBulletPool::ReturnToPool(WeaponBulletType type, Ref<WeaponBulletBase> bullet) {
    PoolOf(type).Release(bullet);
}

}  // namespace duskline
