/*
 * Wraps CLI11 so that options are declared with plain readers and checks. AddOption and the typed
 * helpers end in AddChecked, whose callbacks run during Parse and write straight into the caller's
 * variables, so those must live until then. A fault found by a check becomes a CLI11 error, which
 * Parse turns into an exit status.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"

namespace duskline {
namespace {

constexpr int largestSide = 8192;
constexpr int usageStatus = 2;

/// What is wrong with the text, if anything.
std::optional<std::string> ReadSize(const std::string& text, std::optional<Vec2>& size) {
    const auto sides = Split(text, 'x');
    const auto width = ParseInt(sides.front());
    const auto height = ParseInt(sides.back());
    // The count matters: "800x600x2" has a valid first and last side, and "800" has one side that
    // serves as both.
    if (sides.size() != 2 || !width || !height) return Format("expected WIDTHxHEIGHT, not \"{}\"", text);
    if (std::min(*width, *height) < 1 || std::max(*width, *height) > largestSide) {
        return Format("each side from 1 to {} pixels, not \"{}\"", largestSide, text);
    }
    size = Vec2(*width, *height);
    return std::nullopt;
}

std::optional<std::string> CheckFolder(const std::string& text) {
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code error;
    if (std::filesystem::is_directory(text, error)) return std::nullopt;
    if (std::filesystem::exists(text, error)) return Format("{} is a file, not a folder", text);
    return Format("no such folder: {}", text);
}

std::optional<RenderPreset> ParseQuality(const std::string& text) {
    for (const RenderPreset preset : EnumValues<RenderPreset>()) {
        // Only the preset's name is lowered, so "high" matches and "High" does not.
        if (ToLower(EnumName(preset)) == text) return preset;
    }
    return {};
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : app(std::make_unique<CLI::App>(description)) {}

// Defined here because unique_ptr needs the complete CLI::App to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddVersion(const std::string& version) {
    app->set_version_flag("--version", version);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    app->add_flag(name, value, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& form,
                            std::function<bool(const std::string&)> read, const std::string& help) {
    // Captures copies, since the callback runs long after the arguments are gone.
    const auto check = [=](const std::string& text) -> std::optional<std::string> {
        if (read(text)) return std::nullopt;
        return Format("expected {}, not \"{}\"", form, text);
    };
    AddChecked(name, form, check, help);
}

void CommandLine::AddChecked(const std::string& name, const std::string& form,
                             std::function<std::optional<std::string>(const std::string&)> check,
                             const std::string& help) {
    const auto take = [=](const std::string& text) {
        // The callback returns nothing, so throwing is how it refuses a value. ValidationError is
        // a ParseError, which Parse catches.
        if (const auto fault = check(text)) throw CLI::ValidationError(name, *fault);
    };
    app->add_option_function<std::string>(name, take, help)->type_name(form);
}

void CommandLine::AddText(const std::string& name, const std::string& form, std::string& value,
                          const std::string& help) {
    // Assigns first and then tests, so an empty text is refused but has already replaced the
    // value.
    AddOption(
        name, form, [&value](const std::string& text) { return !(value = text).empty(); }, help);
}

void CommandLine::AddFolder(const std::string& name, std::string& value, const std::string& help) {
    const auto check = [&value](const std::string& text) {
        value = text;
        return CheckFolder(text);
    };
    AddChecked(name, "DIR", check, help);
}

void CommandLine::AddSize(std::optional<Vec2>& size, const std::string& help) {
    AddChecked(
        "--size", "WIDTHxHEIGHT", [&size](const std::string& text) { return ReadSize(text, size); }, help);
}

void CommandLine::AddQuality(std::optional<RenderPreset>& quality, const std::string& help) {
    const auto read = [&quality](const std::string& text) { return (quality = ParseQuality(text)).has_value(); };
    AddOption("--quality", "low|medium|high", read, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        app->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. exit prints what is due and returns 0 for
        // those; its various error codes are all reported as 2. No status at all means the program
        // should carry on.
        return app->exit(error) == 0 ? 0 : usageStatus;
    }
    return std::nullopt;
}

}  // namespace duskline
