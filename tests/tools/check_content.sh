# check-content names the file and line of every fault, and fails.
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# expect FOLDER FAULT...: check-content fails on the folder, and prints each fault.
expect() {
    local output
    output=$("$1/check-content" "$2" 2>&1) && { printf 'it passed %s\n' "$2"; failures=1; return; }
    for fault in "${@:3}"; do
        [[ $output == *"$fault"* ]] || { printf 'no "%s" in\n%s\n' "$fault" "$output"; failures=1; }
    done
}

# Each fault names the file where it lies, not the game's own content.
mkdir -p "$folder/broken/scenes" "$folder/broken/sounds"
printf -- '- name: Radio\n  SoundSource: {sound: missing}\n- name: Lamp\n  Nonsense: {}\n' > "$folder/broken/scenes/Broken.yaml"
printf 'seconds: 1\nlayers: [{wave: Hum}]\n' > "$folder/broken/sounds/hum.yaml"
expect "$1" "$folder/broken" "$folder/broken/scenes/Broken.yaml:2:" "$folder/broken/scenes/Broken.yaml:4:" \
    "$folder/broken/sounds/hum.yaml:2:"

# A game needs its first scene and a level to play.
mkdir "$folder/nothing"
expect "$1" "$folder/nothing" "there is no scene CommonScene" "data/levels.yaml lists no level"

# An empty level file is named, and so is the line of the list that names it.
mkdir -p "$folder/empty/scenes/levels" "$folder/empty/data"
printf 'environments: []\nlevels:\n  - {levelIndex: 0, levelScene: Level01}\n' > "$folder/empty/data/levels.yaml"
: > "$folder/empty/scenes/levels/Level01.yaml"
expect "$1" "$folder/empty" "$folder/empty/scenes/levels/Level01.yaml:1: the file is empty" \
    "$folder/empty/data/levels.yaml:3: level 1: Level01 is not a level scene"

# A file is no folder.
expect "$1" "$folder/empty/data/levels.yaml" "is not a folder"
exit $failures
