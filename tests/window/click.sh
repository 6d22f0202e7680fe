# The real program, in a real window, answers real clicks: they open the debug console and wipe the save.
source "$(dirname "$0")/common.bash"

# Where the buttons are, and a mark in the save.
printf 'set mark 1\nwait 1\ntree OpenConsole 0\ntap OpenConsole\ntree DeleteAllData/Run 0\n' |
    "$bin/playtest" --debug --size ${width}x$height --data "$folder/data" - > "$folder/places"

"$bin/duskline" --debug --size ${width}x$height --data "$folder/data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Duskline$')
places < "$folder/places" | while read -r x y; do xdotool mousemove --window "$window" "$x" "$y" sleep 1 click 1; done

is_wiped() {
    [[ $(stored_by_the_game) == '{"preferences": {'!(*'"mark"'*) ]]
}
until is_wiped; do
    ((SECONDS < 120)) || { echo "the clicks did nothing"; exit 1; }
    sleep 1
done

kill "$game"
wait "$game"
game=
