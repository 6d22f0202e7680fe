/*
 * Makes up leaderboard rivals from two name lists and a flag list that are read in through
 * Describe. GetFakeProfile draws a gender, a name and a flag for each rival and leaves rank,
 * league and level at their defaults.
 */
#include "engagement/leaderboard/profile_name_generator.h"

#include "engagement/profile/item_data.h"

namespace duskline {
namespace {

// Swaps a random name to the back and pops it, so no other element shifts. An empty pool refills
// from the full list: with 3 names, the fourth draw repeats one.
std::string TakeName(std::vector<std::string>& unused, const std::vector<std::string>& all) {
    if (unused.empty()) unused = all;
    std::swap(unused[Random::Int(0, static_cast<int>(unused.size()))], unused.back());
    std::string name = std::move(unused.back());
    unused.pop_back();
    return name;
}

}  // namespace

void ProfileNameGenerator::Describe(Fields& fields) {
    fields.Required("maleNames", maleNames);
    fields.Required("femaleNames", femaleNames);
    fields.Required("FlagItemData", FlagItemData);
    fields.Optional("percent", percent);
    fields.Expect(!maleNames.empty() && !femaleNames.empty(), "maleNames", "both lists need a name");
}

std::vector<leaderboard::PlayerProfile> ProfileNameGenerator::GetFakeProfile(int totalNeed) const {
    std::vector<std::string> tempMaleNames;
    std::vector<std::string> tempFemaleNames;
    std::vector<leaderboard::PlayerProfile> rivals(std::max(totalNeed, 0));
    for (leaderboard::PlayerProfile& rival : rivals) {
        // The upper bound is exclusive, so this draws 0 to 100; with percent at 50, 51 to 100
        // means female.
        const bool isFemale = Random::Int(0, 101) > percent;
        rival.gender = isFemale ? Gender::FEMALE : Gender::MALE;
        rival.profileName = isFemale ? TakeName(tempFemaleNames, femaleNames) : TakeName(tempMaleNames, maleNames);
        rival.spriteIndex = Random::Int(0, static_cast<int>(FlagItemData->items.size()));
    }
    return rivals;
}

Asset<Sprite> ProfileNameGenerator::GetProfilePicture(int index) const {
    return FlagItemData->GetItemInfo(index).resource;
}

}  // namespace duskline
