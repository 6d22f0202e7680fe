# check-content refuses rewards that pay a defeat more than the win of the same level.
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$0")/../../content/." "$folder"
cat > "$folder/data/economy/level_rewards.yaml" <<'REWARDS'
randomRewardUnlockLevel: 15
rewardDataList:
  - levelMode: NormalLevel
    resources: [{resourceType: Money, range: [240, 300]}]
  - levelMode: MidLevel
    resources: [{resourceType: Money, range: [270, 340]}, {resourceType: GoldBar, range: [1, 2]}]
  - levelMode: LastLevel
    resources: [{resourceType: Money, range: [380, 460]}, {resourceType: GoldBar, range: [1, 2]}]
  - levelMode: BossLevel
    resources: [{resourceType: Money, range: [500, 620]}, {resourceType: GoldBar, range: [1, 2]}]
  - levelMode: None
    resources: [{resourceType: Money, range: [40, 160]}, {resourceType: GoldBar, range: [0, 1]}]
tutorialRewardData:
  - level: 1
    resources: [{resourceType: Money, amount: 100}]
  - level: 15
    resources: [{resourceType: Money, amount: 200}]
  - level: 16
    resources: [{resourceType: Money, amount: 200}]
REWARDS

output=$("$1/check-content" "$folder" 2>&1)
for fault in "level_rewards.yaml:3: a level of mode NormalLevel pays 0 GoldBar for a win, but a defeat can pay 1" \
    "level_rewards.yaml:14: level 1 pays 100 Money for a win, but a defeat can pay 160" \
    "level_rewards.yaml:18: level 16 pays 0 GoldBar"; do
    [[ $output == *"$fault"* ]] || { printf 'no "%s" in\n%s\n' "$fault" "$output"; exit 1; }
done
# A defeat counts one level fewer than the win, so the fifteenth level's defeat pays no gold bars yet.
[[ $output != *"level 15 pays 0 GoldBar"* ]] || { printf 'level 15 is held to gold in\n%s\n' "$output"; exit 1; }
[[ $output != *"MidLevel"* ]] || { printf 'a good list is refused in\n%s\n' "$output"; exit 1; }
