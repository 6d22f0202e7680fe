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
check 2 'expected WIDTHxHEIGHT' --size 0x100
check 2 'expected low|medium|high' --quality best
check 1 'Duskline cannot run: there is no display' --data "$folder"
exit $failures
