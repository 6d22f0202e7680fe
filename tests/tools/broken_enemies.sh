# Enemies whose content is broken are logged once each and left out, and their level still ends in a victory.
set -u
playtest="$1/playtest"
content="$(dirname "$0")/../../content"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# The small drones' look names no file; the big drones and the tank have no health or damage.
mkdir -p "$folder/templates/level" "$folder/data"
sed 's|enemies/drone_small|enemies/drone_tiny|' "$content/templates/level/enemy_services.yaml" \
    > "$folder/templates/level/enemy_services.yaml"
sed '/{enemyType: DroneBig,/d; /{bossType: HumanTank,/d' "$content/data/enemy_difficulty.yaml" \
    > "$folder/data/enemy_difficulty.yaml"

# play LEVEL FAULT...: the level, from the lobby, is won; each fault is logged once, and the run fails for them.
play() {
    local output status
    output=$(printf 'set dailyloginbonus_currentbonusbuttonindex_key 7\nset DV_SelectedPlayableCharacter 19
set level_system_currentLevel %s\nset level_system_IncrementalCurrentLevel %s\ntap "PLAY"\nfight\nuntil "VICTORY"\n' \
        "$1" "$1" | "$playtest" --keep-going --content "$folder" - 2>&1)
    status=$?
    [[ $status == 1 && $output == *"every line held, but the game logged $(($# - 1)) error"* ]] ||
        { printf 'FAILED: level %s\nstatus %s: %s\n' "$(($1 + 1))" "$status" "$output"; failures=1; }
    for fault in "${@:2}"; do
        [[ $(grep -cF -- "$fault" <<< "$output") == 1 ]] ||
            { printf 'FAILED: level %s: not once: %s\n%s\n' "$(($1 + 1))" "$fault" "$output"; failures=1; }
    done
}

tiny="$folder/templates/level/enemy_services.yaml:17: enemyTemplates: there is no \"enemies/drone_tiny\""
play 8 "$tiny" "the enemy type DroneBig has no health or damage"
play 15 "$tiny" "the boss HumanTank has no stat record, or no health or damage"
exit $failures
