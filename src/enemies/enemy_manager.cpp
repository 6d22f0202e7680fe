/*
 * Makes enemies, sets them up and lists them. A spawn goes through Create, which asks CanMake,
 * instantiates the look and runs the core InIt; the caller then runs the InIt of the enemy's
 * category, and announces and lists it last. Zombies that already stand in the scene go through
 * Adopt instead. When Create fails, the spawn point, drone path or cover that was handed in is
 * given back. Deaths thin out the lists of fighting enemies, and the end of a zone empties every
 * list and stops the waking routine.
 */
#include "enemies/enemy_manager.h"

#include "combat/damage/damage_type.h"
#include "combat/player/player_entity.h"
#include "core/difficulty/difficulty_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/graphics_quality_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/drones/base_non_human_enemy.h"
#include "enemies/soldiers/base_enemy.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/stats/enemy_level_number_controller.h"
#include "enemies/zombies/base_zombie_enemy.h"
#include "engine/render/warm_up.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

/// A drone that comes while the player is watching rises into view from this far ahead and below.
constexpr float droneEntryAhead = 15;
constexpr float droneEntryBelow = 10;
constexpr float lethalDamage = 99999;
constexpr float wakeRetrySeconds = 0.25f;

float WakeGap() {
    return Random::Float(0.2f, 0.5f);
}

// The map is not const because each pick moves the type's index on: with two templates the picks
// run 0, 1, 0.
Asset<Template> NextLook(std::map<EnemyType, EnemyTemplateInfo>& looks, EnemyType type) {
    const auto found = looks.find(type);
    return found == looks.end() ? nullptr : found->second.GetRandomEnemy();
}

void Announce(Ref<EnemyCore> enemy, std::vector<Ref<EnemyCore>>& registry) {
    GameFlowManager::OnEnemySpawn(enemy);
    registry.push_back(enemy);
}

/// Takes a copy, as each death changes the registry.
template <class Enemy>
void KillAll(std::vector<Ref<Enemy>> enemies) {
    for (const Ref<EnemyCore> enemy : enemies) {
        // An entry may have become empty since it was listed, hence the test.
        if (enemy) enemy->OnDamage(lethalDamage, DamageType::Body, axis::up, enemy->GetTransform()->Position());
    }
}

}  // namespace

REGISTER_COMPONENT(EnemyManager);

void EnemyManager::Describe(Fields& fields) {
    fields.Required("stats", stats);
    fields.Required("allEnemies", allEnemies);
    fields.Optional("allHighSectorEnemies", allHighSectorEnemies);
}

void EnemyManager::OnLoaded() {
    if (!stats) return;
    // The manager works on its own copies, since GetEnemyBehaviour rewrites records in place and
    // the loaded asset must keep its values. Without a stats asset the list stays empty, and
    // CanMake refuses every type.
    for (const EnemyBehaviour& record : stats->enemyBehaviours)
        enemyBehaviours.push_back(std::make_shared<EnemyBehaviour>(record));
}

void EnemyManager::OnCreate() {
    if (!instance) instance = this;
}

void EnemyManager::OnStart() {
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this, &EnemyManager::OnEnemyDeath);
    GameFlowManager::OnBossDeathEvent.Subscribe(this, &EnemyManager::OnBossDeath);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &EnemyManager::OnZoneComplete);
}

// A type needs a look, a stat record and base values for the difficulty. A zombie from the scene
// already has its look, so Adopt passes false and the template test is skipped.
bool EnemyManager::CanMake(EnemyType type, bool fromTemplate) {
    const auto looks = allEnemies.find(type);
    const auto isSet = [](const Asset<Template>& look) { return static_cast<bool>(look); };
    const bool isListed = looks != allEnemies.end() && !looks->second.enemyTemplates.empty();
    // One unset template rules out the whole type, because the looks are used in turn and its turn
    // would come.
    const bool hasLook = !fromTemplate || (isListed && std::ranges::all_of(looks->second.enemyTemplates, isSet));
    const bool hasStats = FindFirst(enemyBehaviours, [=](const auto& each) { return each->enemyType == type; });
    const bool hasBase = GameManager::Instance->difficultyManager->HasBaseValues(type);
    if (hasLook && hasStats && hasBase) return true;
    // A look named after no template was reported as the content was read.
    const bool reported = !hasLook && isListed;
    // The insert succeeds the first time a type is refused, which limits the log to one message
    // per type.
    if (reportedTypes.insert(type).second && !reported) {
        const char* missing = !hasLook ? "template" : !hasStats ? "stat record" : "health or damage for its difficulty";
        Log::Error(
            Format("the enemy type {} has no {}, and its enemies stay out of the fight", EnumName(type), missing));
    }
    // The zone is told at each refusal, also when nothing is logged, as each one stands for an
    // enemy that will not come.
    SectorManager::CurrentZone()->OnEnemyNeverCame();
    return false;
}

Ref<EnemyCore> EnemyManager::Create(EnemyType type, Vec3 position, SpawnPoint point) {
    // After a boss's death the first test settles it, so CanMake neither logs nor tells the zone.
    // The point is null for drones, which hold a path instead.
    if (!shouldSpawnEnemy || !CanMake(type, true)) {
        if (point) point->inUse = false;
        return {};
    }
    // CanMake has made sure that the type has templates; the pick takes its index modulo their
    // number, which must not be zero.
    const Asset<Template> look = GetEnemyByType(type);
    const auto enemy = Instantiate<EnemyCore>(look, position, Quat(), SectorManager::CurrentZone()->enemiesHolder);
    enemy->InIt(this, std::move(point));
    return enemy;
}

Ref<EnemyCore> EnemyManager::CreateWithCover(EnemyType type, SpawnPoint point, Ref<CoverEntity> cover) {
    // The point is copied into the call, not moved, because a zombie's InIt needs it afterwards.
    const Ref<EnemyCore> enemy = Create(type, point->spawningPoint->Position(), point);
    if (!enemy) {
        if (cover) cover->ChangeCoverState(CoverState::Free);
        return {};
    }
    if (const auto zombie = enemy->ReturnZombieBaseClass()) zombie->InIt(point);
    if (const auto soldier = enemy->ReturnHumanBaseClass()) soldier->InIt(cover);
    return enemy;
}

void EnemyManager::SpawnEnemy(EnemyType type, SpawnPoint point, Ref<CoverEntity> cover) {
    if (const auto enemy = CreateWithCover(type, std::move(point), cover)) Announce(enemy, spawnedEnemies);
}

void EnemyManager::HighAreaSpawnEnemy(EnemyType type, SpawnPoint point, Ref<CoverEntity> cover) {
    if (const auto enemy = CreateWithCover(type, std::move(point), cover)) Announce(enemy, highAreaSpawnedEnemies);
}

void EnemyManager::DeathSpawnEnemy(EnemyType type, SpawnPoint point) {
    const Ref<EnemyCore> enemy = Create(type, point->spawningPoint->Position(), point);
    if (!enemy) return;
    // The type must be a zombie's, as the result of the cast is used without a test.
    enemy->ReturnZombieBaseClass()->InIt(EnemySpawningType::DeathAtStart);
    GameFlowManager::OnEnemySpawn(enemy);
    spawnedDeathEnemies.push_back(enemy->ReturnZombieBaseClass());
}

void EnemyManager::SpawnDroneEnemy(EnemyType type, std::shared_ptr<DroneMovingPointInfo> path) {
    const Ref<EnemyCore> enemy = Create(type, path->startPoint->Position(), nullptr);
    if (!enemy) {
        path->inUse = false;
        return;
    }
    // The drone is moved before its InIt, which launches it. With the player's hit position at (0,
    // 1, 0) facing (0, 0, 1), it starts at (0, -9, 15).
    if (enemy->myZone->IsPlayerCloseToZone()) {
        const Ref<Transform> player = PlayerEntity::instance->GetPlayerHitPosition();
        enemy->GetTransform()->SetPose(
            player->Position() + player->Forward() * droneEntryAhead - axis::up * droneEntryBelow,
            LookRotation(player->Forward()));
    }
    enemy->ReturnMechanicalBaseClass()->InIt(std::move(path));
    Announce(enemy, spawnedEnemies);
}

void EnemyManager::SpawnCloseCombatZombieEnemy(EnemyType type, SpawnPoint point, MovementType movement) {
    const Ref<EnemyCore> enemy = Create(type, point->spawningPoint->Position(), point);
    if (!enemy) return;
    enemy->ReturnZombieBaseClass()->InIt(point, movement);
    Announce(enemy, spawnedEnemies);
}

bool EnemyManager::Adopt(Ref<BaseZombieEnemy> zombie) {
    // A zombie that has a zone was set up before, so a second request for it is refused.
    if (!shouldSpawnEnemy || !zombie || zombie->myZone) return false;
    if (!CanMake(zombie->enemyType, false)) {
        // It would stand there for good, shot at and never falling.
        zombie->GetObject()->SetActive(false);
        return false;
    }
    zombie->GetTransform()->SetParent(SectorManager::CurrentZone()->enemiesHolder);
    // It came from no spawn point, so null is passed and ReleaseSpawnPointPosition will do
    // nothing. This call also sets the zone that marks the zombie as taken.
    zombie->EnemyCore::InIt(this, nullptr);
    return true;
}

void EnemyManager::SpawnCloseCombatZombieEnemy(Ref<BaseZombieEnemy> zombie, MovementType movement) {
    if (!Adopt(zombie)) return;
    zombie->InIt(SpawnPoint(), movement);
    Announce(zombie, spawnedEnemies);
}

void EnemyManager::SpawnEnemy(Ref<BaseZombieEnemy> zombie) {
    if (!Adopt(zombie)) return;
    zombie->InIt(SpawnPoint());
    Announce(zombie, spawnedEnemies);
}

bool EnemyManager::IsEnemySpawningAvailable(EnemyType type, int maxActiveCount) const {
    // Counts the enemies in spawnedEnemies; those in high areas and the lying zombies do not enter
    // into it.
    const auto living = [this](EnemyType counted) {
        return std::ranges::count_if(spawnedEnemies,
                                     [=](Ref<EnemyCore> enemy) { return enemy && enemy->enemyType == counted; });
    };
    // With a cap of 3, a third enemy is allowed while two live, and a fourth is refused while
    // three do. Zombies are exempt from the cap.
    if (maxActiveCount != 0 && !IsZombieEnemy(type) && living(type) >= maxActiveCount) return false;
    const Ref<Zone> zone = SectorManager::CurrentZone();
    if (!zone->isEnemyCantSpawnTogetherSystemActivate) return true;
    // Just the rule of the type about to spawn is read. If A lists B but B does not list A, then A
    // waits for B to be gone, while B may join A.
    const auto* rule = FindFirst(zone->enemySpawnTogetherInfos, [=](const auto& info) { return info.myType == type; });
    return !rule || std::ranges::none_of(rule->cantSpawnTogetherEnemyTypes, living);
}

void EnemyManager::ActivateAllDeathZombieEnemies() {
    // A call during a run can be ignored, because the loop reads the list's size afresh on each
    // turn and so reaches zombies added meanwhile. A later run goes on from wokenCount.
    if (!waking.IsRunning()) waking = StartRoutine(WakeDeathZombies());
}

Routine EnemyManager::WakeDeathZombies() {
    while (!SectorManager::CurrentZone()->IsPlayerCloseToZone()) co_await Seconds(wakeRetrySeconds);
    // Each draw is added to the gap, so the waits grow. If every draw were 0.3, the waits would be
    // 0.3, 0.6 and 0.9 seconds, and the zombies would wake 0.3, 0.9 and 1.8 seconds after the
    // player is found close.
    float gap = WakeGap();
    co_await Seconds(gap);
    while (wokenCount < spawnedDeathEnemies.size()) {
        // The index counts entries, dead or alive, so nothing may be erased from this list while
        // it is in use; OnEnemyDeath leaves it alone for that reason.
        const Ref<BaseZombieEnemy> zombie = spawnedDeathEnemies[wokenCount++];
        if (zombie && !zombie->isDead) zombie->ActivateInitialBehaviour();
        gap += WakeGap();
        co_await Seconds(gap);
    }
}

void EnemyManager::KillAllSpawnedEnemy() {
    KillAll(spawnedEnemies);
    KillAll(spawnedDeathEnemies);
    KillAll(highAreaSpawnedEnemies);
}

void EnemyManager::WarmUp(std::span<const EnemyType> types) {
    for (const EnemyType type : types) {
        const auto found = allEnemies.find(type);
        if (found == allEnemies.end()) continue;
        for (const Asset<Template>& look : found->second.enemyTemplates) {
            // Looks are remembered by name, so one shared by two types is readied once. The
            // qualified name is needed because the member function hides the free one.
            if (look && warmLooks.insert(look.Name()).second) duskline::WarmUp(look);
        }
    }
}

Asset<Template> EnemyManager::GetEnemyByType(EnemyType type) {
    return NextLook(allEnemies, type);
}

Asset<Template> EnemyManager::GetHighAreaEnemyByType(EnemyType type) {
    return NextLook(allHighSectorEnemies, type);
}

std::shared_ptr<EnemyBehaviour> EnemyManager::FindEnemyBehaviour(EnemyType type) const {
    const auto* record = FindFirst(enemyBehaviours, [=](const auto& each) { return each->enemyType == type; });
    if (!record) throw std::runtime_error(Format("no stats for the enemy type {}", EnumName(type)));
    return *record;
}

std::shared_ptr<EnemyBehaviour> EnemyManager::GetEnemyBehaviour(EnemyType type, int enemyLevel) const {
    std::shared_ptr<EnemyBehaviour> record = FindEnemyBehaviour(type);
    // This writes into the record that all enemies of the type share, so a caller should copy what
    // it needs before the next set-up of that type.
    enemyLevelNumberController->GetEnemyBehaviour(*record, enemyLevel);
    return record;
}

bool EnemyManager::CanUseRagdoll() const {
    return GameManager::Instance->graphicsQualityManager->CurrentGraphicsQuality != GraphicsQuality::Low;
}

void EnemyManager::SetEnemyTypeAndLevel(const ExtraWaveEnemyInfo& entry) {
    _enemyTypeAndLevels.push_back({entry.enemyType, entry.enemyLevel});
}

bool EnemyManager::IsThisEnemyInExtraWave(EnemyType type) const {
    return std::ranges::count(_enemyTypeAndLevels, type, &EnemyTypeAndLevel::enemyType) > 0;
}

int EnemyManager::GetEnemyLevelInExtraWave(EnemyType type) {
    // The search runs from the front, so entries of one type are used in the order they were
    // added: levels 3 and 5 come out as 3, then 5, then 0.
    const auto waiting = std::ranges::find(_enemyTypeAndLevels, type, &EnemyTypeAndLevel::enemyType);
    if (waiting == _enemyTypeAndLevels.end()) return 0;
    const int level = waiting->enemyLevel;
    _enemyTypeAndLevels.erase(waiting);
    return level;
}

void EnemyManager::OnEnemyDeath(Ref<EnemyCore> enemy, Ref<Zone>) {
    std::erase(spawnedEnemies, enemy);
    std::erase(highAreaSpawnedEnemies, enemy);
}

void EnemyManager::OnZoneComplete() {
    spawnedEnemies.clear();
    highAreaSpawnedEnemies.clear();
    spawnedDeathEnemies.clear();
    // The routine and its index go together with the list. If wokenCount stayed at 4, the first
    // four lying zombies of the next zone would never be woken.
    waking.Stop();
    wokenCount = 0;
}

}  // namespace duskline
