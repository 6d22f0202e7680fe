# check-content names each enemy and boss that a fight would find without its template, stats, health or damage.
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$0")/../../content/." "$folder"
sed -i '/DroneSmall: {enemyTemplates/d' "$folder/templates/level/enemy_services.yaml"
sed -i '/enemyType: ZombieSelfDestruct$/d' "$folder/data/enemy_stats.yaml"
sed -i '/bossType: Summoner$/,+1d' "$folder/data/boss_stats.yaml"
sed -i '/{enemyType: HybridZombie,/d; /{bossType: HumanTank,/d' "$folder/data/enemy_difficulty.yaml"

output=$("$1/check-content" "$folder" 2>&1) && { echo "it passed broken content"; exit 1; }
for fault in "templates/level/enemy_services.yaml:7: EnemyManager: DroneSmall needs a template" \
    "templates/level/enemy_services.yaml:7: EnemyManager: ZombieSelfDestruct needs a template and one stat record" \
    "templates/level/enemy_services.yaml:6: EnemyBossManager: Summoner needs one stat record" \
    "data/enemy_difficulty.yaml:1: HybridZombie has no health or damage" \
    "data/enemy_difficulty.yaml:1: the boss HumanTank has no health or damage"; do
    [[ $output == *"$fault"* ]] || { printf 'no "%s" in\n%s\n' "$fault" "$output"; exit 1; }
done
