# check-content refuses levels that could never be won.
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$0")/../../content/." "$folder"
cat > "$folder/scenes/levels/Level01.yaml" <<'LEVEL'
- from: level/services
- from: level/world
  children:
    - from: level/sector
    - from: level/sector
      children:
        - from: level/zone
        - from: level/zone
          with: {high: [[0, 0, 9]], props: [{layer: Ground, BoxCollider: {}}]}
          Zone:
            places: {lying: [[0, 0, 5]]}
            waves: [{WaveEnemyInfos: [{enemyType: HumanThrowerEnemy}]}]
LEVEL

output=$("$1/check-content" "$folder" 2>&1)
for fault in "has no zone" "has no enemy" "needs spawn points and a low cover" "only in a zombie zone" \
    "ground must not hang" "expected {level: 1, enemyTypes: [HumanThrowerEnemy]}"; do
    [[ $output == *"$fault"* ]] || { printf 'no "%s" in\n%s\n' "$fault" "$output"; exit 1; }
done
