/*
 * Draws the subjects named on the command line and saves the pictures as one PNG sheet. Each
 * subject is shot into the same list of tiles, which Sheet then lays out row by row. The exit
 * status is 0 for a clean log, 1 when the sheet was saved but errors were logged, and 2 when an
 * exception ended the run.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "preview/studio.h"

using namespace duskline;

namespace {

constexpr int sheetWidth = 2200;

// Needs at least one tile, and tiles of equal size, since the first one sets the grid.
Picture Sheet(const std::vector<Picture>& tiles, int columns) {
    const int count = static_cast<int>(tiles.size()), width = tiles[0].width, height = tiles[0].height;
    // Without --columns, tiles 400 wide give 2200 / 400 = 5 columns, or fewer when there are fewer
    // tiles. A tile wider than the sheet gives 0, which is raised to 1.
    columns = std::clamp(columns > 0 ? columns : sheetWidth / width, 1, count);
    // The number of rows is rounded up: 7 tiles in 5 columns need (7 + 4) / 5 = 2 rows.
    Picture sheet(columns * width, (count + columns - 1) / columns * height);
    // With 5 columns of 400x400 tiles, tile 6 lands in column 1 of row 1, at (400, 400).
    for (int i = 0; i < count; ++i) sheet.Paste(tiles[i], i % columns * width, i / columns * height);
    return sheet;
}

void AddOptions(CLI::App& app, StudioOptions& options) {
    const std::map<std::string, RenderPreset> presets{
        {"low", RenderPreset::Low}, {"medium", RenderPreset::Medium}, {"high", RenderPreset::High}};
    app.add_option("--size", options.size, "Of each picture: 400x400, or 540x960 with --view or --own-camera")
        ->delimiter('x')
        ->allow_extra_args(false);
    // Refusing extra arguments holds the option to one word, split at the commas: "--yaw 0,90
    // crate" gives two angles and leaves crate as a subject.
    app.add_option("--yaw", options.yaws, "Angles to look from: 0 is the front, 90 its right")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--pitch", options.pitch, "Degrees from above");
    app.add_option("--zoom", options.zoom, "Above 1 moves closer");
    app.add_option("--view", options.views, "x,y,z,yaw,pitch[,fov] of a camera; may be repeated")
        ->allow_extra_args(false);
    app.add_flag("--own-camera", options.ownCamera, "Looks through the subject's own cameras");
    app.add_flag("--icon", options.icon, "Draws models as icons are drawn");
    app.add_option("--seconds", options.seconds, "Moments to draw, ascending")->delimiter(',')->allow_extra_args(false);
    app.add_option("--sky", options.sky, "The stage's sky material");
    // The transformer turns the word into the enum's value and rejects words that are not in the
    // map.
    app.add_option("--quality", options.preset, "low, medium or high")->transform(CLI::CheckedTransformer(presets));
    const std::map<std::string, Detail> details{
        {"full", Detail::Full}, {"coarse", Detail::Coarse}, {"far", Detail::Far}};
    app.add_option("--detail", options.detail, "full, coarse or far: models as they are seen from afar")
        ->transform(CLI::CheckedTransformer(details));
    app.add_flag("--time", options.timed, "Also measures how long a frame takes to draw");
    app.add_flag("--no-light-maps", options.withoutLightMaps, "Shows a level without the light baked into it");
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Draws models, templates, effects and scenes onto one sheet.");
    std::vector<std::string> subjects;
    std::string file = "preview.png";
    int columns = 0;
    StudioOptions options;
    app.add_option("subjects", subjects, "Paths below content/; A+B shows two together")->required();
    app.add_option("-o,--out", file, "The PNG file to write");
    app.add_option("--columns", columns, "Pictures in a row");
    AddOptions(app, options);
    // Returns from main on --help or a bad option, before the runtime starts.
    CLI11_PARSE(app, argc, argv);

    // Declared before the studio, so that it is destroyed after it.
    Runtime runtime;
    Studio studio(options);
    std::vector<Picture> tiles;
    for (const std::string& subject : subjects) studio.Shoot(subject, tiles);
    Sheet(tiles, columns).SavePng(file);
    return Log::ErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "preview: " << failure.what() << '\n';
    return 2;
}
