#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

/// Whole numbers from min to max, both included. In content: `[min, max]`, or one number for both.
struct IntRange {
    int min = 0;
    int max = 0;

    int Draw() const { return Random::Int(min, max + 1); }
    bool operator==(const IntRange&) const = default;
};

template <>
struct Codec<IntRange> {
    static void Read(const Node& node, IntRange& value, ReadContext& context);
    static Node Write(const IntRange& value);
};

/// One entry of a chest or a reward list: a kind, and how much of it is given.
struct ChestBoxResource {
    ResourceType resourceType = ResourceType::None;
    /// Whether the fixed amount is given, and not one drawn from the range. In content, setting `amount` implies it.
    bool showAmount = false;
    IntRange range;
    int amount = 0;
    IntRange variantRange;
    IntRange tierNoRange{1, 1};

    void Describe(Fields& fields);
    bool operator==(const ChestBoxResource&) const = default;

    /// Each call of these three draws anew. A gear item's amount is always 1.
    int Amount() const;
    int Variant() const { return variantRange.Draw(); }
    int TierNo() const { return tierNoRange.Draw(); }

    bool IsGear() const { return duskline::IsGear(resourceType); }
    bool RangeShow() const { return !IsGear() && !showAmount; }
    bool AmountShow() const { return !IsGear() && showAmount; }
};

/// The first entry of that kind; an entry of kind None when there is none.
ChestBoxResource EntryOf(const std::vector<ChestBoxResource>& entries, ResourceType type);

/// What one particular level gives in place of the usual.
struct TutorialRewardData {
    /// A count of levels played.
    int level = 0;
    std::vector<ChestBoxResource> resources;

    void Describe(Fields& fields);
};

}  // namespace duskline
