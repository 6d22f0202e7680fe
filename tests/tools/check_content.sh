# check-content names the file and line of every fault, and fails.
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/scenes" "$folder/sounds"
printf -- '- name: Radio\n  SoundSource: {sound: missing}\n- name: Lamp\n  Nonsense: {}\n' > "$folder/scenes/Broken.yaml"
printf 'seconds: 1\nlayers: [{wave: Hum}]\n' > "$folder/sounds/hum.yaml"

output=$("$1/check-content" "$folder" 2>&1) && { echo "it passed broken content"; exit 1; }
for place in scenes/Broken.yaml:2: scenes/Broken.yaml:4: sounds/hum.yaml:2:; do
    [[ $output == *"$place"* ]] || { printf 'nothing at %s in\n%s\n' "$place" "$output"; exit 1; }
done
