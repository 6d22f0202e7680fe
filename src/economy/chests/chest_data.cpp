/*
 * Reads a chest's settings and checks them as they are read, so that every forced kind has an
 * entry and, outside the achievement pool, every entry can be given. CurrenciesOf serves both this
 * check and the reward roll, which keeps the two in agreement. Unlock time is stored in parts but
 * compared in seconds.
 */
#include "economy/chests/chest_data.h"

#include "engine/ui/sprite.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr int longestUnlockSeconds = 24 * 3600;

/// Whether an opening can ever give the entry without its kind being forced.
bool CanBeRolled(const ChestData& chest, ResourceType type) {
    if (type == ResourceType::WayfarerTag) return false;
    // Skipit depends on the chest's type: a LARGE chest can roll it, a SMALL one only give it by
    // force.
    return type != ResourceType::Skipit || Contains(CurrenciesOf(chest.m_ChestBoxType), type);
}

void CheckEntries(const ChestData& chest, Fields& fields) {
    for (const ResourceType forced : chest.forceUnlockResources) {
        // The lookup may answer with an entry of another kind, so comparing the kinds is what
        // shows that one is missing.
        fields.Expect(chest.GetChestBoxResource(forced).resourceType == forced, "forceUnlockResources",
                      Format("{} is forced, but has no entry", EnumName(forced)));
    }
    if (chest.ChestIndex == chest_index::achievementPool) return;
    for (const ChestBoxResource& entry : chest.chestBoxResources) {
        // The forced list counts only while isForceUnlock is set, just as in the roll.
        const bool isForced = chest.isForceUnlock && Contains(chest.forceUnlockResources, entry.resourceType);
        fields.Expect(isForced || CanBeRolled(chest, entry.resourceType), "chestBoxResources",
                      Format("this chest gives {} only if it is forced", EnumName(entry.resourceType)));
    }
}

}  // namespace

std::vector<ResourceType> CurrenciesOf(ChestBoxType type) {
    switch (type) {
        case ChestBoxType::NONE: return {};
        case ChestBoxType::SMALL:
        case ChestBoxType::MEDIUM: return {ResourceType::Money, ResourceType::GoldBar};
        // Covers LARGE, EXTRA_LARGE and MINI, and would also take in any type added later.
        default: return {ResourceType::Money, ResourceType::GoldBar, ResourceType::Skipit};
    }
}

void UnlockDuration::Describe(Fields& fields) {
    fields.Optional("hours", hours);
    fields.Optional("minutes", minutes);
    fields.Optional("seconds", seconds);
}

void ChestData::Describe(Fields& fields) {
    fields.Required("ChestIndex", ChestIndex);
    fields.Required("m_ChestBoxType", m_ChestBoxType);
    fields.Required("m_ChestName", m_ChestName);
    fields.Required("m_ChestBoxSprite", m_ChestBoxSprite);
    fields.Optional("m_UnlockDuration", m_UnlockDuration);
    fields.Optional("m_ResourceTypeToOpenInstantly", m_ResourceTypeToOpenInstantly);
    fields.Optional("m_ResourceAmountToOpenInstantly", m_ResourceAmountToOpenInstantly);
    fields.Optional("isForceUnlock", isForceUnlock);
    fields.Optional("forceUnlockResources", forceUnlockResources);
    fields.Required("resourceLimit", resourceLimit);
    fields.Required("chestBoxResources", chestBoxResources);
    // Exactly 24 hours still passes.
    fields.Expect(GetUnlockTimeInSeconds() <= longestUnlockSeconds, "m_UnlockDuration", "no timer may exceed 24 hours");
    CheckEntries(*this, fields);
}

int ChestData::GetUnlockTimeInSeconds() const {
    // For example, 1 hour, 30 minutes and 15 seconds make 5415.
    return m_UnlockDuration.hours * 3600 + m_UnlockDuration.minutes * 60 + m_UnlockDuration.seconds;
}

void ChestData::SetUnlockTime(int minutes) {
    // Negative input becomes zero, which means a chest that opens without waiting. 150 minutes are
    // stored as 2 hours and 30 minutes.
    minutes = std::max(minutes, 0);
    m_UnlockDuration = {.hours = minutes / 60, .minutes = minutes % 60};
}

}  // namespace duskline
