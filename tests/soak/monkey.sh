# Two minutes a round of random touches, from an early, a middle or a late save, never stop the campaign going on.
source "$(dirname "$0")/common.bash"
rounds=${2:-3}
first_seed=${3:-1}

play save0 1 'wait 1'
play save1 1 'campaign 9'
copy_save save1 save2
play save2 1 'until "PLAY"' 'option UnlockAll' 'wait 5' 'option Level_Number_ 37' 'option SetLevel' 'wait 5'

for ((seed = first_seed; seed < first_seed + rounds; ++seed)); do
    copy_save "save$((seed % 3))" run
    play run "$seed" 'monkey 120' 'campaign 1'
done
