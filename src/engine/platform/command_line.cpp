#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"

namespace duskline {
namespace {

constexpr int largestSide = 8192;
constexpr int usageStatus = 2;

std::optional<Vec2> ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > largestSide) return {};
    return Vec2(width, height);
}

std::optional<RenderPreset> ParseQuality(const std::string& text) {
    for (const RenderPreset preset : EnumValues<RenderPreset>()) {
        if (ToLower(EnumName(preset)) == text) return preset;
    }
    return {};
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : app(std::make_unique<CLI::App>(description)) {}

CommandLine::~CommandLine() = default;

void CommandLine::AddVersion(const std::string& version) {
    app->set_version_flag("--version", version);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    app->add_flag(name, value, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& form,
                            std::function<bool(const std::string&)> read, const std::string& help) {
    const auto take = [=](const std::string& text) {
        if (!read(text)) throw CLI::ValidationError(name, Format("expected {}, not \"{}\"", form, text));
    };
    app->add_option_function<std::string>(name, take, help)->type_name(form);
}

void CommandLine::AddText(const std::string& name, const std::string& form, std::string& value,
                          const std::string& help) {
    AddOption(
        name, form, [&value](const std::string& text) { return !(value = text).empty(); }, help);
}

void CommandLine::AddSize(std::optional<Vec2>& size, const std::string& help) {
    const auto read = [&size](const std::string& text) { return (size = ParseSize(text)).has_value(); };
    AddOption("--size", "WIDTHxHEIGHT", read, help);
}

void CommandLine::AddQuality(std::optional<RenderPreset>& quality, const std::string& help) {
    const auto read = [&quality](const std::string& text) { return (quality = ParseQuality(text)).has_value(); };
    AddOption("--quality", "low|medium|high", read, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        app->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app->exit(error) == 0 ? 0 : usageStatus;
    }
    return std::nullopt;
}

}  // namespace duskline
