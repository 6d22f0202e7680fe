/*
 * Turns a report into one line of JSON and appends it to a file, which is opened for that one line
 * and closed again, after a full file has been moved aside.
 */
#include "engine/publisher/publisher_report.h"

#include <fstream>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/json.h"

namespace duskline {

std::string PublisherReport::ToJson() const {
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [key, value] : parameters) {
        const int* number = std::get_if<int>(&value);
        values.emplace_back(key, number ? std::to_string(*number) : JsonString(std::get<std::string>(value)));
    }
    // The values are JSON text by now, so the parameters nest as an object and are not quoted
    // again.
    std::vector<std::pair<std::string, std::string>> entries{
        {"kind", JsonString(EnumName(kind))}, {"name", JsonString(name)}, {"params", JsonObject(values)}};
    if (kind == Kind::level_finish) {
        entries.insert(entries.end(), {{"complete", isComplete ? "true" : "false"}, {"score", FloatText(score)}});
    }
    return JsonObject(entries);
}

// Analytics are not worth troubling the player for: a file that cannot be written is left alone.
void AppendReport(const std::filesystem::path& file, const PublisherReport& report, std::uintmax_t sizeCap) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // A size that cannot be read, as before the first report, skips the move. The error code keeps
    // a failed move from throwing, and the line is added either way.
    if (!missing && size >= sizeCap) std::filesystem::rename(file, file.string() + ".old", missing);
    std::ofstream(file, std::ios::app) << report.ToJson() << '\n';
}

}  // namespace duskline
