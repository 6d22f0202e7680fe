/*
 * Keeps a piece of armour out of the physics until its first hit, then detaches it, switches on
 * collider and gravity, and throws it spinning along the hit.
 */
#include "enemies/armor/base_armor.h"

#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float liftImpulse = 5;
constexpr float tumbleImpulse = 3000;

}  // namespace

REGISTER_COMPONENT(BaseArmor);

void BaseArmor::Describe(Fields& fields) {
    fields.Required("m_rigidbody", m_rigidbody);
    fields.Required("m_collider", m_collider);
}

void BaseArmor::OnCreate() {
    m_rigidbody->SetKinematic(true);
    m_collider->SetEnabled(false);
}

// Leaving the soldier also takes it out of the soldier's outline.
void BaseArmor::OnHit(Vec3 hitDirection) {
    // Setting the flag at the start makes every later hit a no-op, such as an explosion that also
    // reaches plates already knocked off.
    if (std::exchange(gotHit, true)) return;
    GetTransform()->SetParent(SectorManager::Instance->GetCurrentSector()->enemyComponentHolder);
    m_collider->SetEnabled(true);
    m_rigidbody->SetKinematic(false);
    m_rigidbody->SetUsesGravity(true);
    m_rigidbody->AddImpulse(hitDirection + axis::up * liftImpulse);
    m_rigidbody->AddTorqueImpulse(hitDirection * tumbleImpulse);
    PlaySound(AudioID::ArmorHit);
}

}  // namespace duskline
