#pragma once

#include <filesystem>
#include <string>

#include "engine/publisher/event_parameters.h"

namespace duskline {

/// One thing that reached the publisher.
struct PublisherReport {
    enum class Kind {
        custom,
        level_start,
        level_finish,
        rewarded,
        interstitial,
        banner,
        rewarded_button,
        interactable
    };

    Kind kind = Kind::custom;
    /// An event's name, a level's text or an ad's placement.
    std::string name;
    EventParameters parameters;
    /// Of a finished level.
    bool isComplete = false;
    float score = 0;

    /// One line.
    std::string ToJson() const;
};

/// Adds the report to a file as a line. A file that has reached `sizeCap` bytes first becomes NAME.old.
void AppendReport(const std::filesystem::path& file, const PublisherReport& report, std::uintmax_t sizeCap);

}  // namespace duskline
