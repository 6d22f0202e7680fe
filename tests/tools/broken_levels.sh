# A level whose scene cannot be played is logged, and brings the player to the lobby with a message, whether it is
# the first level a newcomer is sent to or one started from the lobby.
set -u
playtest="$1/playtest"
content="$(dirname "$0")/../../content"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# play NAME ERROR: the first level of the folder NAME cannot be loaded, from the character choice nor from the lobby.
play() {
    local output status
    output=$(printf '%s\n' 'tap "Carla"' 'tap "CONFIRM"' 'until "LEVEL NOT LOADED"' 'tap "OK"' 'tap "PLAY"' \
        'until "LEVEL NOT LOADED"' 'tap "OK"' 'until "PLAY"' | "$playtest" --keep-going --content "$folder/$1" - 2>&1)
    status=$?
    [[ $status == 1 && $output == *"every line held, but the game logged 2 errors"* ]] ||
        { printf 'FAILED: %s\nstatus %s: %s\n' "$1" "$status" "$output"; failures=1; }
    [[ $(grep -cF -- "error: $2" <<< "$output") == 2 ]] ||
        { printf 'FAILED: %s: not logged at each try: %s\n%s\n' "$1" "$2" "$output"; failures=1; }
}

level="scenes/levels/Level01.yaml"
mkdir -p "$folder"/{empty,unreadable,zoneless}/scenes/levels "$folder/missing/data"
: > "$folder/empty/$level"
printf '%s\n' '- from: level/services' '  with: {look: [' > "$folder/unreadable/$level"
printf '%s\n' '- from: level/services' '- from: level/world' '  children: [{from: level/sector}]' \
    > "$folder/zoneless/$level"
sed 's/levelScene: Level01,/levelScene: Level01Lost,/' "$content/data/levels.yaml" > "$folder/missing/data/levels.yaml"

play empty "$folder/empty/$level:1: the file is empty"
play unreadable "$folder/unreadable/$level:3: did not find expected node content"
play missing 'there is no scene "Level01Lost"'
play zoneless "$folder/zoneless/$level: sector 1 of the level has no zone"
exit $failures
