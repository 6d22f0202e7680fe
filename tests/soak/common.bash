# Sourced by the soak tests, whose arguments are the folder of the programs and a number of rounds.
set -euo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play SAVE SEED COMMAND...: says how to repeat a run that fails.
play() {
    printf '%s\n' "${@:3}" | "$playtest" --data "$work/$1" --seed "$2" - > "$work/output" 2>&1 && return
    tail -n 20 "$work/output"
    echo "FAILED on seed $2: ${*:3}"
    return 1
}

copy_save() {
    rm -rf "${work:?}/$2"
    cp -r "$work/$1" "$work/$2"
}

sql() {
    sqlite3 "$work/$1/save.db" "$2"
}
