# In a real window, a touch that begins on a button before the player could see it presses nothing, even when held
# until the button has shown and lifted over it: a quick second tap on a chest slot lands on the crate's panel as it
# opens, and must not close it.
source "$(dirname "$0")/common.bash"

# A crate waits in the first slot.
printf '%s\n' 'set dailyloginbonus_currentbonusbuttonindex_key 7' 'set DV_SelectedPlayableCharacter 19' \
    'set level_system_IncrementalCurrentLevel 20' 'set level_system_currentLevel 20' 'set NewClaimedChestData 3' \
    'until "START 2H"' | "$bin/playtest" --size ${width}x$height --data "$folder/data" - > /dev/null

# Where the slot and the panel's start button are, found on a copy.
cp -r "$folder/data" "$folder/copy"
printf '%s\n' 'until "START 2H"' 'tree ChestSlot0 0' 'tap ChestSlot0' 'until "LARGE CRATE"' 'tree StartUnlock 0' |
    "$bin/playtest" --size ${width}x$height --data "$folder/copy" - |
    places > "$folder/places"
read -r slot_x slot_y start_x start_y <<< "$(tr '\n' ' ' < "$folder/places")"

rm -f "$folder/data/analytics.jsonl"
"$bin/duskline" --size ${width}x$height --data "$folder/data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Duskline$')
# The lobby has shown once its buttons have told the publisher so.
until grep -q rewarded_button "$folder/data/analytics.jsonl" 2> /dev/null; do
    ((SECONDS < 120)) || { echo "the lobby never showed"; exit 1; }
    sleep 0.5
done
sleep 3

xdotool mousemove --window "$window" "$slot_x" "$slot_y" sleep 0.5 click 1 sleep 0.15 mousedown 1 sleep 0.6 mouseup 1
sleep 1
xdotool mousemove --window "$window" "$start_x" "$start_y" sleep 0.5 click 1

timer_runs() {
    stored_by_the_game | grep -q '"ChestSlot_SlotID_0_timerRunning": 1'
}
until timer_runs; do
    ((SECONDS < 180)) || { echo "the panel did not stay open for its start button"; exit 1; }
    sleep 1
done

kill "$game"
wait "$game"
game=
