# Sourced by the tests that play in a real window, each handed the folder of the programs: runs the test again inside
# a virtual display, and gives it a folder of its own, which goes with the game it started when the test ends.
set -eu
bin=$1
[[ ${2:-} == --inside ]] || exec xvfb-run -a -s '-screen 0 800x1000x24' bash "$0" "$bin" --inside

width=450 height=800
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$folder"' EXIT

# The window's pixel at the middle of each rectangle that playtest's `tree NAME 0` prints, a line each.
places() {
    sed 's/\.\./ /g' | awk -v w=$width -v h=$height '{ print int(($3 + $4) / 2 * w), int((1 - ($6 + $7) / 2) * h) }'
}

# What the running game has stored, read from a copy so as not to disturb it.
stored_by_the_game() {
    rm -rf "$folder/copy" && cp -r "$folder/data" "$folder/copy"
    echo stored | "$bin/playtest" --data "$folder/copy" -
}
