# The real program, in a real window, answers real clicks: they open the debug console and wipe the save.
set -eu
bin=$1
[[ ${2:-} == --inside ]] || exec xvfb-run -a -s '-screen 0 800x1000x24' bash "$0" "$bin" --inside

width=450 height=800
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$folder"' EXIT

# Where the buttons are, and a mark in the save.
printf 'set mark 1\nwait 1\ntree OpenConsole 0\ntap OpenConsole\ntree DeleteAllData/Run 0\n' |
    "$bin/playtest" --debug --size ${width}x$height --data "$folder/data" - > "$folder/places"

"$bin/duskline" --debug --size ${width}x$height --data "$folder/data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Duskline$')
sed 's/\.\./ /g' "$folder/places" |
    awk -v w=$width -v h=$height '{ print int(($3 + $4) / 2 * w), int((1 - ($6 + $7) / 2) * h) }' |
    while read -r x y; do xdotool mousemove --window "$window" "$x" "$y" sleep 1 click 1; done

is_wiped() {
    rm -rf "$folder/copy" && cp -r "$folder/data" "$folder/copy"
    [[ $(echo stored | "$bin/playtest" --data "$folder/copy" -) == '{"preferences": {'!(*'"mark"'*) ]]
}
until is_wiped; do
    ((SECONDS < 120)) || { echo "the clicks did nothing"; exit 1; }
    sleep 1
done

kill "$game"
wait "$game"
game=
