# Killed at random moments of the campaign, the game keeps a sound save, loses no level won, and plays on.
source "$(dirname "$0")/common.bash"
rounds=${2:-12}

play run 1 'campaign 1'
won=1
for ((seed = 1; seed <= rounds; ++seed)); do
    status=0
    timeout --foreground --signal KILL "$((RANDOM % 2)).$((RANDOM % 900 + 100))" \
        "$playtest" --data "$work/run" --seed "$seed" - <<< 'campaign 1000' > "$work/output" 2>&1 || status=$?
    ((status == 137)) || { cat "$work/output"; exit 1; }

    # Read from a copy, so that it is the game which has to recover the original.
    copy_save run seen
    [[ $(sql seen 'PRAGMA integrity_check') == ok ]]
    reported=$(awk '$2 ~ /^[0-9]+$/ { level = $2 } END { print level + 0 }' "$work/output")
    stored=$(sql seen "SELECT value FROM preferences WHERE key = 'level_system_IncrementalCurrentLevel'")
    ((stored >= won && stored >= reported)) || { echo "$stored levels are stored, after $won and $reported"; exit 1; }
    won=$stored
done
play run 1 'campaign 1'
echo "$won levels won through $rounds kills"
