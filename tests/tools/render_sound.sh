# render-sound writes a sound as a 16-bit mono WAV of its length, measures it, and refuses a sound that is not there.
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$1/render-sound" weapons/reload "$folder/reload.wav" || { echo "it did not render"; exit 1; }
header=$(head -c 44 "$folder/reload.wav" | od -An -c | tr -d ' \n')
[[ $header == RIFF*WAVEfmt* ]] || { echo "no WAV header: $header"; exit 1; }
size=$(stat -c %s "$folder/reload.wav")
seconds=$(sed -n 's/^seconds: //p' "$(dirname "$0")/../../content/sounds/weapons/reload.yaml")
expected=$(awk -v s="$seconds" 'BEGIN { printf "%d", 44 + 2 * int(s * 44100 + 0.5) }')
((size == expected)) || { echo "$size bytes, not $expected"; exit 1; }

line=$("$1/render-sound" --measure music/lobby) || { echo "it did not measure"; exit 1; }
[[ $line == "music/lobby: "*" s, peak -1.0 dBFS, RMS "*" LUFS, offset "* ]] || { echo "measured: $line"; exit 1; }

"$1/render-sound" weapons/none "$folder/none.wav" 2>/dev/null && { echo "it rendered a missing sound"; exit 1; }
[[ ! -e $folder/none.wav ]] || { echo "it wrote a file for a missing sound"; exit 1; }
exit 0
