#pragma once

#include "engagement/leaderboard/standing.h"

namespace duskline {

class Sprite;
struct ItemData;

/// Makes up rivals.
class ProfileNameGenerator {
public:
    void Describe(Fields& fields);

    /// Each has a gender, a name and a flag; no name is drawn twice while others are left.
    std::vector<leaderboard::PlayerProfile> GetFakeProfile(int totalNeed) const;
    /// The first flag for an index that the list does not have.
    Asset<Sprite> GetProfilePicture(int index) const;

private:
    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;
    Asset<ItemData> FlagItemData;
    /// A draw from 0 to 100 above this makes a rival female.
    int percent = 50;
};

}  // namespace duskline
