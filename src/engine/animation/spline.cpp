/*
 * Builds knots with slopes from the keys once, then evaluates the curve between the two knots
 * around a phase. A looping spline gets an extra knot at each end, so At needs no special case for
 * the seam.
 */
#include "engine/animation/spline.h"

namespace duskline {

Spline::Spline(const Keys& keys, bool loop, bool linear) : linear(linear) {
    for (const auto& [phase, value] : keys) knots.push_back({phase, value, {}});
    // At returns a lone key for every phase, so it needs no slopes.
    if (knots.size() == 1) return;
    for (size_t i = 1; i + 1 < knots.size(); ++i) knots[i].slope = SlopeThrough(knots[i - 1], knots[i], knots[i + 1]);
    // Keys that already span a whole cycle have no gap to close.
    if (loop && knots.back().phase - knots.front().phase < 1) CloseLoop();
}

Vec3 Spline::SlopeThrough(const Knot& before, const Knot& knot, const Knot& after) {
    const Vec3 in = (knot.value - before.value) / (knot.phase - before.phase);
    const Vec3 out = (after.value - knot.value) / (after.phase - knot.phase);
    Vec3 slope;
    // The harmonic mean stays near the gentler side: 1 and 3 give 1.5. At a peak, a dip or a flat
    // stretch the slope is 0, which prevents overshoot.
    for (int i = 0; i < 3; ++i) slope[i] = in[i] * out[i] > 0 ? 2 * in[i] * out[i] / (in[i] + out[i]) : 0;
    return slope;
}

void Spline::CloseLoop() {
    const auto shifted = [](Knot knot, float by) { return Knot{knot.phase + by, knot.value, knot.slope}; };
    Knot& first = knots.front();
    Knot& last = knots.back();
    first.slope = SlopeThrough(shifted(last, -1), first, knots[1]);
    last.slope = SlopeThrough(knots[knots.size() - 2], last, shifted(first, 1));
    // Copied once both slopes are known and before the insertion, which invalidates `first` and
    // `last`. A last key at 0.9 is repeated at -0.1.
    const Knot before = shifted(last, -1), after = shifted(first, 1);
    knots.insert(knots.begin(), before);
    knots.push_back(after);
}

Vec3 Spline::At(float phase) const {
    if (phase <= knots.front().phase) return knots.front().value;
    if (phase >= knots.back().phase) return knots.back().value;
    // The checks above ensure that there is a knot on either side.
    const auto to = std::ranges::upper_bound(knots, phase, {}, &Knot::phase);
    const auto from = to - 1;
    const float span = to->phase - from->phase;
    const float t = (phase - from->phase) / span;
    if (linear) return Mix(from->value, to->value, t);
    // Slopes are per unit of phase, and the span converts them to per unit of t.
    return Hermite(from->value, from->slope * span, to->value, to->slope * span, t);
}

}  // namespace duskline
