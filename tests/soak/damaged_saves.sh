# Whatever is in the save, and with the clock set back, the game starts, survives random touches and reaches a fight.
# Each round spoils about one value in six.
source "$(dirname "$0")/common.bash"
rounds=${2:-8}
first_seed=${3:-1}

values=(-1 0 2147483647 -2147483648 1e30 0.5 "'text'" "''" "'13/45/2030 99:99:99'" "'12/31/9999 23:59:59'" NULL)
edits=('s/: [0-9]\+/: -7/g' 's/: [0-9]\+/: 2147483647/g' 's/: [0-9]\+/: 77/g' 's/: [0-9]\+/: 0/g' 's/: [A-Za-z]\+/: Odd/g'
       's/.\{9\}$//' 's/.*/[]/' 's/.*/{}/' 's/.*/7/')

spoil() {
    local key text
    while read -r key; do
        ((RANDOM % 6)) || echo "UPDATE preferences SET value = ${values[RANDOM % ${#values[@]}]} WHERE key = '$key';"
    done < "$work/preferences"
    while IFS='|' read -r key text; do
        edit=${edits[RANDOM % ${#edits[@]}]}
        ((RANDOM % 6)) || echo "UPDATE records SET text = '$(sed "$edit; s/'/''/g" <<< "$text")' WHERE id = '$key';"
    done < "$work/records"
}

play sound 1 'campaign 12'
sql sound 'SELECT key FROM preferences ORDER BY key' > "$work/preferences"
sql sound 'SELECT id, text FROM records ORDER BY id' > "$work/records"

for ((seed = first_seed; seed < first_seed + rounds; ++seed)); do
    RANDOM=$seed
    spoil > "$work/damage"
    copy_save sound run
    sql run "$(< "$work/damage")"
    play run "$seed" "clock -$((seed % 2 * 400))d" 'monkey 30' 'relaunch' 'campaign 1' || { cat "$work/damage"; exit 1; }
done
