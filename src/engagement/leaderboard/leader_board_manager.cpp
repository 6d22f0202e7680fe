/*
 * Fills a list with made-up rivals around the player's rank and moves the player up it for the
 * stars won. The standing is loaded on first use, changed in place and stored by Save. Both kinds
 * of show run through Show, which completes an earlier climb, takes over the chosen profile,
 * starts the league timer, refills the rows and then ends at once or goes on to ScrollNewPosition.
 * There the new rank is stored before the rows move, either by the animated Climb or by a direct
 * swap, and TakePlace sorts them into their final order.
 */
#include "engagement/leaderboard/leader_board_manager.h"

#include "core/game_manager.h"
#include "engagement/leaderboard/league_system.h"
#include "engagement/leaderboard/profile.h"
#include "engagement/leaderboard/profile_name_generator.h"
#include "engagement/profile/profile_info.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/widgets/scroll_rect_focus.h"

namespace duskline {
namespace {

using leaderboard::PlayerProfile;
using leaderboard::startSerial;

const std::string recordId = "player_profile";
const std::string profileSetKey = "profile_set";
const std::string defaultName = "You";

/// Above this rank there is too little list to scroll, and the player simply changes places.
constexpr int bestAnimatedRank = 5;
constexpr int rivalsBelowPlayer = 3;
// A sort key that drops an overtaken row behind the rows around the player's new rank.
constexpr int beyondLastRank = 2000;
constexpr int highestLevel = 9999;
constexpr float climbSeconds = 0.8f;

}  // namespace

REGISTER_COMPONENT(LeaderBoardManager);

void LeaderBoardManager::Describe(Fields& fields) {
    fields.Required("ProfileNameGenerator", profileNameGenerator);
    fields.Required("rules", rules);
    fields.Required("leagueSystem", leagueSystem);
    fields.Required("scrollRect", scrollRect);
    fields.Required("profileTempChildHolder", profileTempChildHolder);
    fields.Required("rowTemplate", rowTemplate);
    fields.Required("totalGenerate", totalGenerate);
    if (!rules) return;
    int largestClimb = 0;
    for (int rank = 1; rank <= startSerial; ++rank)
        largestClimb = std::max(largestClimb, rank - rules->GetNewSerial(rank, 20));
    // The list begins 3 ranks below the player, so it must hold those 3, the player and every rank
    // climbed. A largest climb of 30 needs at least 34 rows; with fewer, ScrollNewPosition could
    // not find the row to overtake.
    fields.Expect(totalGenerate > largestClimb + rivalsBelowPlayer, "totalGenerate",
                  "too few rows for the largest climb");
}

const PlayerProfile& LeaderBoardManager::MyProfile() {
    return Standing();
}

PlayerProfile& LeaderBoardManager::Standing() {
    if (myProfile) return *myProfile;
    if (auto stored = ProfileSet() ? Records::Load<PlayerProfile>(recordId) : std::nullopt) {
        // Later code counts and draws from these numbers, so a stored value outside the range is
        // pulled to its nearest end: rank 0 becomes 1.
        stored->serial = std::clamp(stored->serial, 1, startSerial);
        stored->playerLevel = std::clamp(stored->playerLevel, 1, highestLevel);
        return myProfile.emplace(std::move(*stored));
    }
    SetMyProfile(defaultName, 0, 1);
    return *myProfile;
}

bool LeaderBoardManager::ProfileSet() {
    return Preferences::GetBool(profileSetKey);
}

void LeaderBoardManager::SetMyProfile(const std::string& profileName, int spriteIndex, int playerLevel) {
    myProfile = PlayerProfile{.profileName = profileName,
                              .gender = profileNameGenerator->GetFakeProfile(1).front().gender,
                              .serial = startSerial,
                              .spriteIndex = spriteIndex,
                              .currentLeague = LeagueType::BRONZE,
                              .playerLevel = playerLevel};
    Save();
}

void LeaderBoardManager::SetProfile(const std::string& profileName, int flagIndex, int playerLevel) {
    const std::string name = profileName.empty() ? defaultName : profileName;
    const PlayerProfile& mine = Standing();
    // Compared after the default name is filled in, so applying the same choices at each show does
    // not store the entry again.
    if (mine.profileName == name && mine.spriteIndex == flagIndex && mine.playerLevel == playerLevel) return;
    ChangeStanding([&](PlayerProfile& changed) {
        changed.profileName = name;
        changed.spriteIndex = flagIndex;
        changed.playerLevel = playerLevel;
    });
}

void LeaderBoardManager::ChangeStanding(const std::function<void(PlayerProfile&)>& change) {
    change(Standing());
    Save();
}

// Needs a loaded standing, since it reads myProfile unchecked. Callers go through Standing or
// SetMyProfile first.
void LeaderBoardManager::Save() const {
    Preferences::SetBool(profileSetKey, true);
    Records::Save(recordId, *myProfile);
}

Asset<Sprite> LeaderBoardManager::FlagOf(const PlayerProfile& playerProfile) const {
    return profileNameGenerator->GetProfilePicture(playerProfile.spriteIndex);
}

void LeaderBoardManager::ApplyProfile() {
    // Called for its effect: the entry is loaded or created even when no name has been chosen and
    // the method returns early.
    Standing();
    const std::shared_ptr<ProfileInfo> chosen = GameManager::Instance ? GameManager::Instance->MyPlayerInfo : nullptr;
    if (!chosen || chosen->playerName.empty()) return;
    SetProfile(chosen->playerName, chosen->GetItemInfo(ItemType::Flag).index, chosen->Level);
}

void LeaderBoardManager::ShowLeaderBoard(int star, Callback<> endCallBack) {
    Show(star, true, std::move(endCallBack));
}

void LeaderBoardManager::ShowStanding() {
    Show(0, false, {});
}

void LeaderBoardManager::RefreshShown() {
    if (isShown) ShowStanding();
}

void LeaderBoardManager::Show(int star, bool afterLevel, Callback<> endCallBack) {
    // A climb's last step calls OnEndCallBack, so the old climb is completed before that callback
    // is replaced. The player's face also has to be back in its row before the rows are refilled.
    climb.Complete();
    isShown = true;
    OnEndCallBack = std::move(endCallBack);
    ApplyProfile();
    // This must stay a reference. StartTimer can end the league and change the rank in place, and
    // the climb below has to start from that new rank.
    PlayerProfile& mine = Standing();
    if (afterLevel) mine.serial = rules->Drifted(mine.serial);
    // A league that has run out ends here, as a step of the show, and gives the player a new rank.
    leagueSystem->StartTimer();
    SetUpLeaderBoardProfile();
    if (star > 0) return ScrollNewPosition(rules->GetNewSerial(mine.serial, star));
    // The slip in rank has so far changed only the copy in memory. With stars, ScrollNewPosition
    // does the storing.
    if (afterLevel) Save();
    OnEndCallBack();
}

void LeaderBoardManager::SetUpLeaderBoardProfile() {
    const PlayerProfile& mine = Standing();
    // Rows are made on the first show and reused afterwards.
    while (std::ssize(generatedProfile) < totalGenerate) {
        generatedProfile.push_back(Instantiate<Profile>(rowTemplate, scrollRect->Content()));
    }
    std::vector<PlayerProfile> rivals = profileNameGenerator->GetFakeProfile(totalGenerate);
    // Ranks are dealt from worst to best, each row going in above the one before. Rank 50 starts
    // at 53, then 52, 51, 50, 49 and on; rank 3 starts at 5, so the top places are filled as well.
    int rank = mine.serial < bestAnimatedRank ? bestAnimatedRank : mine.serial + rivalsBelowPlayer;
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        rivals[i].serial = rank;
        rivals[i].playerLevel = Random::Int(std::max(mine.playerLevel - 3, 1), mine.playerLevel + 5);
        const bool isMine = rank == mine.serial;
        const PlayerProfile& shown = isMine ? mine : rivals[i];
        generatedProfile[i]->SetProfile(shown, FlagOf(shown), isMine);
        generatedProfile[i]->GetTransform()->MakeFirstSibling();
        if (isMine) myProfileItem = generatedProfile[i];
        rank = rank > 1 ? rank - 1 : startSerial;
    }
    FitWholeRows();
    scrollRect->SetVerticalPosition(GetSnapToPositionToBringChildIntoView(myProfileItem));
}

void LeaderBoardManager::FitWholeRows() {
    const Ref<UiRect> content = scrollRect->Content();
    if (content->ChildCount() < 2) return;
    // The positions read below are valid only once the layout has placed the new rows.
    content->RebuildLayout();
    const auto* first = UiRect::From(content->Child(0).Get());
    const auto* second = UiRect::From(content->Child(1).Get());
    const float stride = first->LocalPosition().y - second->LocalPosition().y;
    const float gap = stride - first->Height();
    // Measured on the scroll view, not on the viewport that is resized here, so repeated calls
    // start from the same room.
    const float room = scrollRect->GetRect()->Height();
    if (stride <= 0 || room <= stride) return;
    // One gap is set aside so that there is one at both edges. Rows of 100 with gaps of 10 give a
    // stride of 110; a room of 500 holds 4 of them, and the height becomes 450.
    scrollRect->Viewport()->SetHeight(std::floor((room - gap) / stride) * stride + gap);
}

void LeaderBoardManager::ScrollNewPosition(int newSerial) {
    const auto passed =
        std::ranges::find_if(generatedProfile, [=](const auto& row) { return row->SerialNumber == newSerial; });
    const int oldSerial = Standing().serial;
    if (passed != generatedProfile.end()) Standing().serial = newSerial;
    // Stored before it is shown, so that leaving in the middle of the climb loses nothing.
    Save();
    // When no row carries the new rank, the old rank stays and the show ends without a move.
    if (passed == generatedProfile.end()) return OnEndCallBack();
    if (newSerial >= bestAnimatedRank) return Climb(*passed, newSerial);
    (*passed)->UpdateSerial(oldSerial);
    TakePlace(newSerial);
    OnEndCallBack();
}

void LeaderBoardManager::Climb(Ref<Profile> passed, int newSerial) {
    const Ref<UiRect> face = myProfileItem->separateChild;
    // Outside the scrolled content the face stays in view while its own row scrolls away beneath
    // it.
    face->SetParent(profileTempChildHolder);
    const TweenMaker tweens = Tweens();
    const auto count = [this](float rank) { myProfileItem->UpdateSerial(RoundToInt(rank)); };
    const auto scroll = [this](float position) { scrollRect->SetVerticalPosition(position); };
    const auto land = [=, this] {
        // Both rows would otherwise carry the new rank when TakePlace sorts. This must come before
        // that call.
        passed->SerialNumber = beyondLastRank;
        TakePlace(newSerial);
        face->SetParent(myProfileItem->GetTransform(), Keep::Local);
        face->SetAnchoredPosition({});
        StopSound(AudioID::Scroll);
        PlaySound(AudioID::Placed);
    };
    // Read before the sequence runs, because the count overwrites the row's number at each step.
    const auto from = static_cast<float>(myProfileItem->SerialNumber);
    const float target = GetSnapToPositionToBringChildIntoView(passed);
    climb =
        tweens.Sequence()
            .Append(tweens.Scale(face, 1.1f, 0.3f))
            .Call([this] { PlaySoundFor(this, AudioID::Scroll); })
            .Append(tweens.Value(from, static_cast<float>(newSerial), climbSeconds, count).WithEase(Ease::OutQuint))
            .Join(tweens.Value(scrollRect->VerticalPosition(), target, climbSeconds, scroll).WithEase(Ease::OutQuint))
            .Join(tweens.MoveLocalAxis(face, 1, 0, climbSeconds).WithEase(Ease::OutQuint))
            .Call(land)
            .Append(tweens.Scale(face, 1, 0.5f))
            .OnComplete([this] { OnEndCallBack(); });
}

void LeaderBoardManager::TakePlace(int newSerial) {
    myProfileItem->UpdateSerial(newSerial);
    std::ranges::stable_sort(generatedProfile, {}, [](const auto& row) { return row->SerialNumber; });
    // Moving each row to the end in sorted order leaves the siblings in that same order, best rank
    // first.
    for (const Ref<Profile>& row : generatedProfile) row->GetTransform()->MakeLastSibling();
    scrollRect->SetVerticalPosition(GetSnapToPositionToBringChildIntoView(myProfileItem));
}

float LeaderBoardManager::GetSnapToPositionToBringChildIntoView(Ref<Profile> child) const {
    return ScrollRectFocus::WholeItemsVerticalPosition(scrollRect, UiRect::From(child->GetTransform().Get()));
}

}  // namespace duskline
