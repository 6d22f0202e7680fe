/*
 * Reads a particle recipe from content fields: the settings of the whole effect, and those of its
 * layers, with colours given as hex text. The checks on life and duration guard divisions made
 * elsewhere, when a particle is drawn and when bursts are timed, so neither value may be 0.
 */
#include "engine/particles/effect.h"

#include "engine/content/asset.h"
#include "engine/render/models/recipe_reader.h"

namespace duskline {
namespace {

// A text that does not parse is reported and still adds a default Color, so the list gets one
// entry for each text.
void DescribeColors(Fields& fields, std::string_view name, std::vector<Color>& colors) {
    std::vector<std::string> texts;
    fields.Optional(name, texts);
    for (const std::string& text : texts) {
        const auto color = ParseHexColor(text);
        fields.Expect(color.has_value(), name, "expected six or eight hex digits");
        colors.push_back(color.value_or(Color()));
    }
}

}  // namespace

REGISTER_ASSET(Effect);

void EffectLayer::Describe(Fields& fields) {
    fields.Required("shape", shape);
    fields.Optional("facing", facing);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("delay", delay);
    fields.Optional("life", life);
    fields.Optional("at", at);
    fields.Optional("area", area);
    fields.Optional("radius", radius);
    fields.Optional("attached", attached);
    fields.Optional("direction", direction);
    fields.Optional("up", up);
    fields.Optional("spread", spread);
    fields.Optional("rim", rim);
    fields.Optional("speed", speed);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("wind", wind);
    fields.Optional("size", size);
    fields.Optional("stretch", stretch);
    fields.Optional("grow", grow);
    fields.Optional("spin", spin);
    fields.Optional("glow", glow);
    DescribeColors(fields, "colors", colors);
    DescribeColors(fields, "pick", pick);
    // Both ends are checked, since Spawn draws a life from anywhere between them and Draw divides
    // the age by it.
    fields.Expect(life.x > 0 && life.y > 0, "life", "must be above 0");
}

void Effect::Describe(Fields& fields) {
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Required("layers", layers);
    // ForEachBeat divides by it to time the bursts, even in an effect that does not loop.
    fields.Expect(duration > 0, "duration", "must be above 0");
}

}  // namespace duskline
