/*
 * Loads shader text, fills in its includes, finds the properties it declares and compiles a
 * program for each set of defines when first bound. Load returns null when the main file cannot be
 * read, while a failed include is reported and left out.
 */
#include "engine/render/shader.h"

#include <sstream>

#include "engine/content/asset.h"
#include "engine/content/content_files.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/gpu/gpu_program.h"

namespace duskline {
namespace {

constexpr std::string_view includeStart = "#include \"";
constexpr std::string_view defaultStart = "// = ";
constexpr int includeDepthLimit = 8;

/// The text of a file in the shader folder with its includes filled in.
std::optional<std::string> ReadSource(const std::string& file, int depth = 0) {
    const std::string path = "shaders/" + file;
    // The depth limit ends files that include each other: depths 0 to 7 are read, and the next
    // include fails and is reported.
    const auto text = depth < includeDepthLimit ? Use<ContentFiles>().Read(path) : std::nullopt;
    if (!text) return std::nullopt;
    std::istringstream lines(*text);
    std::string source;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(includeStart)) {
            const auto included =
                ReadSource(line.substr(includeStart.size(), line.rfind('"') - includeStart.size()), depth + 1);
            // Dropping the leading # makes the message read: cannot include "name".
            if (!included) SourceLine{path, number}.ReportFault("cannot " + line.substr(1));
            line = included.value_or("");
        }
        source += line + '\n';
    }
    return source;
}

/// A property is a uniform whose name starts with an underscore, or that states a default: `uniform vec2 _Size; // = 1
/// 2`.
PropertySet DeclaredProperties(const std::string& source) {
    PropertySet properties;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        const auto end = line.find(';');
        if (!line.starts_with("uniform ") || end == std::string::npos) continue;
        // The name runs from the last space before the semicolon, so "uniform vec2 _Size; // = 1
        // 2" gives _Size with x = 1 and y = 2.
        const auto start = line.rfind(' ', end) + 1;
        const auto stated = line.find(defaultStart, end);
        if (stated == std::string::npos && line[start] != '_') continue;
        std::istringstream numbers(stated == std::string::npos ? "" : line.substr(stated + defaultStart.size()));
        Vec4 value;
        numbers >> value.x >> value.y >> value.z >> value.w;
        properties.SetVector(line.substr(start, end - start), value);
    }
    return properties;
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
    auto source = ReadSource(name + ".glsl");
    return source ? std::make_shared<Shader>(name, std::move(*source)) : nullptr;
}

// The parameter is already moved from when defaults is built, hence this->source. The member
// source must stay declared before defaults, because members are initialised in that order.
Shader::Shader(std::string name, std::string source)
    : name(std::move(name)), source(std::move(source)), defaults(DeclaredProperties(this->source)) {}

// Defined here because destroying the variants needs the full GpuProgram type, which the header
// only declares.
Shader::~Shader() = default;

// The exact text of the defines is the key, so the same lines in another order make another
// program. The text goes directly before the source and must end with a line break.
GpuProgram& Shader::Bind(const std::string& defines) {
    std::unique_ptr<GpuProgram>& program = variants[defines];
    if (!program) {
        program = std::make_unique<GpuProgram>(name, defines + source);
        ++FrameDrawCounts().compiled;
    }
    program->Bind();
    return *program;
}

}  // namespace duskline
