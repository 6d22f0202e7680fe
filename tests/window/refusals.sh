# What the program cannot do, it says in a line, with a failing status.
set -u
duskline="$1/duskline"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# check STATUS OUTPUT FLAGS...: with no display, it ends with that status and prints that text.
check() {
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$folder" XDG_DATA_HOME="$folder/share" timeout 30 "$duskline" "${@:3}" 2>&1)
    status=$?
    [[ $status == "$1" && $output == *"$2"* ]] && return
    printf 'FAILED: %s\nstatus %s: %s\n' "${*:3}" "$status" "$output"
    failures=1
}

check 0 '--quality' --help
check 0 'Duskline 1.' --version
# The help names the folder to delete to start again, and asking for it makes nothing.
check 0 "(default: $folder/share/duskline)" --help
[[ ! -e $folder/share ]] || { echo "FAILED: --help made $folder/share"; failures=1; }
check 2 '--colour' --colour
check 2 'expected WIDTHxHEIGHT' --size 100
check 2 'each side from 1 to 8192 pixels' --size 0x100
check 2 'each side from 1 to 8192 pixels' --size 9000x100
check 2 'expected low|medium|high' --quality best
check 1 'Duskline cannot run: there is no display' --data "$folder"

# A folder that cannot hold the save is refused, with what is wrong with it, before any window opens.
touch "$folder/file"
check 1 "Duskline cannot run: $folder/file is a file, not a folder" --data "$folder/file"
check 1 "Duskline cannot run: $folder/file/save cannot be made: $folder/file is a file" --data "$folder/file/save"
# As another user, where the checkout lets one run the game.
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if "${nobody[@]}" test -x "$duskline"; then
    mkdir -m 700 "$folder/locked"
    output=$("${nobody[@]}" env -u DISPLAY "$duskline" --data "$folder/locked/save" 2>&1)
    [[ $? == 1 && $output == *"there is no permission to make $folder/locked/save"* ]] ||
        { printf 'FAILED: a folder it may not write in\n%s\n' "$output"; failures=1; }
fi
# A full disk is told, and the game goes on, to say so in its own notice.
output=$(trap '' XFSZ; ulimit -f 0; env -u DISPLAY "$duskline" --data "$folder/full" 2>&1)
[[ $output == *"there is no room to write in $folder/full"*"there is no display"* ]] ||
    { printf 'FAILED: a full disk\n%s\n' "$output"; failures=1; }
exit $failures
