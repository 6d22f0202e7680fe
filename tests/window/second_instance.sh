# A second game on the same save is refused in a box that the player sees, and waits until it is read.
set -eu
bin=$1
[[ ${2:-} == --inside ]] || exec xvfb-run -a -s '-screen 0 800x1000x24' bash "$0" "$bin" --inside

folder=$(mktemp -d)
first= second=
trap '[[ -z $first ]] || kill "$first" 2> /dev/null; [[ -z $second ]] || kill "$second" 2> /dev/null; rm -rf "$folder"' EXIT

"$bin/duskline" --size 450x800 --data "$folder/data" &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Duskline$' > /dev/null

"$bin/duskline" --size 450x800 --data "$folder/data" 2> "$folder/said" &
second=$!
# The box is named like this in the window tree, though not where xdotool searches.
box=
while [[ -z $box ]]; do
    ((SECONDS < 60)) || { echo "no box showed"; exit 1; }
    sleep 0.5
    box=$(xwininfo -root -tree | awk '/"Duskline cannot run"/ { print $1 }')
done
sleep 1
kill -0 "$second" 2> /dev/null || { echo "the box went before anyone read it"; exit 1; }
grep -q "Duskline cannot run: Duskline is already running with the save in $folder/data" "$folder/said" ||
    { echo "standard error says:"; cat "$folder/said"; exit 1; }

# Once it is read, the second game ends and the first plays on.
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
timeout 30 tail --pid="$second" -f /dev/null || { echo "the box stayed after Return"; exit 1; }
wait "$second" || status=$?
second=
[[ $status == 1 ]] || { echo "the second game ended with $status"; exit 1; }
kill -0 "$first"
