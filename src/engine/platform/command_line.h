#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/render/graphics.h"

namespace CLI {
class App;
}

namespace duskline {

/// A program's arguments. The variables that it fills must outlive Parse.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    void AddVersion(const std::string& version);
    void AddFlag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes is a positional argument. `read` gives false for text that is not of the form.
    void AddOption(const std::string& name, const std::string& form, std::function<bool(const std::string&)> read,
                   const std::string& help);
    /// `check` gives what is wrong with the text, or nothing when it will do.
    void AddChecked(const std::string& name, const std::string& form,
                    std::function<std::optional<std::string>(const std::string&)> check, const std::string& help);
    void AddText(const std::string& name, const std::string& form, std::string& value, const std::string& help);
    /// A folder that exists.
    void AddFolder(const std::string& name, std::string& value, const std::string& help);
    /// --size WIDTHxHEIGHT
    void AddSize(std::optional<Vec2>& size, const std::string& help);
    /// --quality low|medium|high
    void AddQuality(std::optional<RenderPreset>& quality, const std::string& help);

    /// Nothing when the program should go on; else it has printed the help or what is wrong, and gives the exit status.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> app;
};

}  // namespace duskline
