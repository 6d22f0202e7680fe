# playtest holds a script to every line, and cannot press what a player could not.
set -u
playtest="$1/playtest"
content="$(dirname "$0")/../content"
failures=0

# check STATUS OUTPUT SCRIPT: the script, played on the Doors scene, ends with that status and prints that text.
check() {
    local output status
    output=$(printf 'scene Doors\n%s\n' "${3//; /$'\n'}" | "$playtest" --content "$content" - 2>&1)
    status=$?
    [[ $status == "$1" && $output == *"$2"* ]] && return
    printf 'FAILED: %s\nstatus %s: %s\n' "$3" "$status" "$output"
    failures=1
}

check 0 '{"texts": ["OPEN", "COVERED"]}' 'texts  # a comment'
check 0 '' 'expect-no "door"; tap "OPEN"; expect "Behind the door"'
# A finger that comes down as a button shows presses nothing, so this one waits for the button first.
check 0 '' 'wait 0.5; press 0.5 0.66; expect-no "door"; release; until "door" 0'
check 1 '-:4: tap Covered: no touch could reach it' 'tap Covered; tap Canvas/Open; tap Covered'
check 1 'on screen: ["OPEN", "COVERED"]' 'until "door" 1'
check 0 '{"preferences": {"a": 1, "b": 0.5, "c": "7"}' 'set a 1; set b 0.5; set c "7"; tap Open; relaunch; expect-no "door"; stored'
check 1 '-:5: expect-stored a 2: it is 1' 'set a 1; relaunch; relaunch; expect-stored a 2'
check 0 '{"stats": {"frames": 90,' 'stats; wait 1.5; stats'
check 1 'the game logged an error' 'wait 0; scene Nowhere'
# The camera watch sees a wall that fills the picture a metre in front of the lens, and then the lens shut in a crate.
booth=$(printf 'scene Booth\ncamera-watch on\nwait 0.5\ncamera-report\nscene BoothShut\nwait 0.25\ncamera-report\n' |
    "$playtest" --content "$content" - 2>&1)
[[ $booth == *'"inside_s": 0.00, "touching_s": 0.00, "covered_s": 0.52,'*'"clearance_m": 1.000, "near_share": 1.000,'* &&
    $booth == *'"inside_s": 0.27, "touching_s": 0.27, "covered_s": 0.27,'*'"clearance_m": 0.000,'* ]] ||
    { printf 'FAILED: the camera watch\n%s\n' "$booth"; failures=1; }

check 1 'there is no such command' 'dance'
check 1 'expected: move X Y S' 'move 1 1'
check 1 'a quote is not closed' 'expect "OPEN'
check 1 'as in +90m' 'clock 90'

# Flags that name what cannot be used say why.
# refuse STATUS OUTPUT FLAGS...: playtest refuses to start with that status, and prints that text.
refuse() {
    local output status
    output=$("$playtest" "${@:3}" - < /dev/null 2>&1)
    status=$?
    [[ $status == "$1" && $output == *"$2"* ]] && return
    printf 'FAILED: %s\nstatus %s: %s\n' "${*:3}" "$status" "$output"
    failures=1
}
refuse 2 '--content: no such folder: /nowhere' --content /nowhere
refuse 2 "--content: $0 is a file, not a folder" --content "$0"
refuse 2 'each side from 1 to 8192 pixels, not "8193x100"' --size 8193x100
refuse 1 "playtest: $0 is a file, not a folder" --data "$0"
exit $failures
