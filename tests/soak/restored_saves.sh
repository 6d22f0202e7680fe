# A damaged save gives back what it can from the copy kept after the last level, and tells the player so, once.
source "$(dirname "$0")/common.bash"

record() {
    sqlite3 "$work/$1/${3:-save.db}" "SELECT text FROM records WHERE id = '$2'"
}

level() {
    sql "$1" "SELECT value FROM preferences WHERE key = 'level_system_IncrementalCurrentLevel'"
}

money() {
    record "$@" | grep -o 'ResourceType: 0, Amount: [0-9]*' | grep -o '[0-9]*$'
}

leftovers() {
    ! ls "$work/$1" | grep -e '-wal$' -e '-shm$'
}

play good 1 'campaign 3' 'home' 'relaunch' 'wait 1'
resources=$(record good DV_ResourceSaveData)
[[ $resources == *Amount* ]]

# One bit flipped in the record of all that the player owns, and the level stored as text: SQLite sees nothing.
copy_save good flipped
sql flipped "UPDATE records SET text = substr(text, 1, instr(text, 'Amount') + 2) || 'q' ||
                 substr(text, instr(text, 'Amount') + 4) WHERE id = 'DV_ResourceSaveData';
             UPDATE preferences SET value = '3' WHERE key = 'level_system_IncrementalCurrentLevel'"
play flipped 1 'until "PROGRESS RESTORED" 10' 'tap "OK"' 'expect-stored level_system_IncrementalCurrentLevel 3' \
    'relaunch' 'wait 3' 'expect-no "PROGRESS RESTORED"'
[[ $(record flipped DV_ResourceSaveData) == "$resources" ]]
[[ $(record flipped DV_ResourceSaveData save.backup.db) == "$resources" ]]
[[ $(record flipped 'damaged-1:DV_ResourceSaveData') == *Amoqnt* ]]

# A whole file lost after a level played since the launch: the copy has that level and what it earned.
copy_save good later
before=$(money later DV_ResourceSaveData)
play later 2 'campaign 1' 'home'
(($(level later) == 4))
head -c 9000 /dev/zero | tr '\0' x > "$work/later/save.db"
play later 1 'until "PROGRESS RESTORED" 10' 'tap "OK"' 'expect-stored level_system_IncrementalCurrentLevel 4'
leftovers later
(($(money later DV_ResourceSaveData) > before))

# Killed between a level's end and its copy: the copy holds the level before. The next launch's first screen brings
# the copy up to the level of the save, with what that level earned, so that a save lost then gives back all of it.
copy_save good behind
cp "$work/behind/save.backup.db" "$work/level-3.db"
play behind 2 'campaign 1' 'home'
cp "$work/level-3.db" "$work/behind/save.backup.db"
play behind 1 'wait 3'
for entry in "preferences WHERE key LIKE 'level_system_%' OR key = 'currentWeaponUnlockIndex'" \
    "records WHERE id IN ('DV_ResourceSaveData', 'player_profile')"; do
    [[ $(sqlite3 "$work/behind/save.backup.db" "SELECT * FROM $entry") == "$(sql behind "SELECT * FROM $entry")" ]]
done
head -c 9000 /dev/zero | tr '\0' x > "$work/behind/save.db"
play behind 1 'until "PROGRESS RESTORED" 10' 'tap "OK"' 'expect-stored level_system_IncrementalCurrentLevel 4' \
    'expect-stored level_system_currentLevel 4'

# Both files lost: the game starts afresh, and says so.
copy_save good lost
for file in save.db save.backup.db; do head -c 9000 /dev/zero | tr '\0' x > "$work/lost/$file"; done
play lost 1 'until "SAVE DAMAGED" 10' 'tap "OK"' 'until "Carla"' 'relaunch' 'wait 3' 'expect-no "SAVE DAMAGED"'
leftovers lost
