#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "bake-light/level_bake.h"
#include "core/progression/level_progression_data.h"
#include "engine/content/content_files.h"
#include "engine/platform/command_line.h"

using namespace duskline;

namespace {

namespace fs = std::filesystem;

/// Writes only what differs, so that what is already up to date keeps its time.
void Store(const fs::path& file, const std::string& bytes) {
    std::ifstream old(file, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == bytes) return;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string IndexText(const std::set<std::string>& scenes) {
    std::string text = "# Made by the build: the levels that have baked light under this look.\nscenes: [";
    for (const std::string& scene : scenes) text += (text.back() == '[' ? "" : ", ") + scene;
    return text + "]\n";
}

/// Every light map that some look names, each with no levels yet, so that the looks can be read.
std::map<std::string, std::set<std::string>> NamedLightMaps() {
    std::map<std::string, std::set<std::string>> maps;
    ContentFiles& files = Use<ContentFiles>();
    for (const std::string& path : files.List("data/looks")) {
        const Node* look = files.Yaml(path);
        const Node* named = look ? look->Find("LightMapTextures") : nullptr;
        if (!named) continue;
        for (const Node& each : named->items) maps[each.text];
    }
    return maps;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string out;
    CommandLine commandLine("Bakes the light of every level's still scenery into the folder of made content.");
    bool empty = false;
    commandLine.AddText("--out", "DIR", out, "The folder of made content");
    commandLine.AddFlag("--empty", empty, "Makes only the looks' light maps, with no levels");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    if (out.empty()) throw std::runtime_error("--out is needed");

    // Baked light is read back through the content, as the game reads it, so earlier bakes must not hide this one.
    fs::create_directories(fs::path(out) / "lightmaps");
    const Runtime runtime({.contentFolders = {ContentFiles::DefaultFolder(), out}});
    std::map<std::string, std::set<std::string>> maps = NamedLightMaps();
    for (const auto& [name, scenes] : maps) {
        const fs::path index = fs::path(out) / "lightmaps" / (name + ".yaml");
        if (empty || !fs::exists(index)) Store(index, IndexText({}));
    }
    if (empty) return 0;

    // A level's own components want the game's services, which a bake has no need of: their complaints are counted.
    int complaints = 0;
    Log::SetErrorSink([&complaints](const std::string&) { ++complaints; });
    const Asset<LevelProgressionData> campaign = Asset<LevelProgressionData>::Find("levels");
    for (const LevelInfo& level : campaign->levels) {
        const EnvironmentInfo* environment = campaign->GetEnvironmentInfo(level.environment);
        const std::string setting = !level.environmentScene.empty() ? level.environmentScene
                                    : environment                   ? environment->sceneName
                                                                    : std::string();
        const LevelBake bake = BakeLevel(setting, level.levelScene);
        Store(fs::path(out) / LightMap::PathOf(level.levelScene), bake.light.Write());
        for (const std::string& map : bake.lightMaps) maps[map].insert(level.levelScene);
        std::printf("%s: %zu vertices, %zu probes, %.1f s\n", level.levelScene.c_str(), bake.light.keys.size(),
                    bake.light.probes.size(), bake.seconds);
    }
    Log::SetErrorSink({});
    if (complaints > 0) std::printf("%d complaints of levels' components that want the game running\n", complaints);
    for (const auto& [name, scenes] : maps) {
        Store(fs::path(out) / "lightmaps" / (name + ".yaml"), IndexText(scenes));
    }
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "bake-light: %s\n", failure.what());
    return 2;
}
