#!/usr/bin/env bash
# Plays each level through with the fight bot, to its victory or defeat, and measures every frame of it for scenery in the camera's face: see
# "Scenery in the camera's face" in docs/playtest.md.
#   tools/playtest/camera_check.sh PLAYTEST OUT [LEVEL...]     (all forty when none is named)
set -euo pipefail
playtest=$1 out=$2
shift 2
levels=("$@")
[[ ${#levels[@]} -gt 0 ]] || mapfile -t levels < <(seq 1 40)
mkdir -p "$out"

# Level 4 opens with its new gun, which is taken first; the others are fought with the minigun.
gun() {
    if (($1 == 4)); then
        printf '%s\n' 'set MP5_unlocked 1' 'until "Fire rate"' 'tap "MP5"' 'tap "EQUIP"' 'wait 1'
    else
        printf '%s\n' 'set DV_SelectedLightGun 7' 'set Minigun_upgradeLevel 3'
    fi
}

check() {
    local level=$1 name
    name=$(printf 'level%02d' "$level")
    cat >"$out/$name.txt" <<SCRIPT
set dailyloginbonus_currentbonusbuttonindex_key 7
set DV_SelectedPlayableCharacter 19
set level_system_currentLevel $((level - 1))
set level_system_IncrementalCurrentLevel $((level - 1))
$(gun "$level")
camera-watch on $out/$name
next-level
fight 600
wait 3
texts
camera-report
SCRIPT
    if "$playtest" --seed "$level" "$out/$name.txt" >"$out/$name.log" 2>&1; then
        grep '^{"camera"' "$out/$name.log" | sed "s/^{/{\"level\": $level, /" >"$out/$name.json"
    else
        echo "level $level: $(tail -2 "$out/$name.log" | head -1)" >&2
    fi
    # The ten frames with the most scenery in the face, on one sheet.
    local worst
    worst=$(ls "$out/$name" 2>/dev/null | sort -t_ -k2 -r | head -10 | sed "s|^|$out/$name/|")
    [[ -z $worst ]] || montage -geometry 270x480+4+4 -tile 10x1 -label '%t' $worst "$out/$name.sheet.png"
}

running=0
for level in "${levels[@]}"; do
    check "$level" &
    if ((++running >= 2)); then
        wait -n
        ((running--))
    fi
done
wait
cat "$out"/level*.json 2>/dev/null
