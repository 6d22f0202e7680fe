/*
 * Packs baked light into bytes, looks it up and stores it. Find turns a vertex's position and
 * normal into a hashed key and searches the sorted keys, while ProbeAt blends the probes around a
 * point in the air. Write and Read mirror each other, so a change to a field's order or type in
 * one needs the same in the other. KeyOf is part of the format as well, since stored keys only
 * match while it stays the same.
 */
#include "engine/render/light_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/content/asset.h"

namespace duskline {
namespace {

constexpr std::string_view signature = "light 1\n";
/// Vertices are found to within this share of a metre.
constexpr float keyScale = 64;

// Copies raw memory, so T must be trivially copyable, and numbers keep this machine's byte order.
template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <class T>
void PutAll(std::string& out, const std::vector<T>& values) {
    Put(out, static_cast<std::uint32_t>(values.size()));
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

/// Reads from the front of the bytes, and fails once they run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    template <class T>
    bool Take(T& value) {
        if (bytes.size() < sizeof(T)) return false;
        std::memcpy(&value, bytes.data(), sizeof(T));
        bytes.remove_prefix(sizeof(T));
        return true;
    }

    template <class T>
    bool TakeAll(std::vector<T>& values) {
        std::uint32_t count = 0;
        // The length is checked before the resize, so a damaged count fails here instead of asking
        // for a huge list.
        if (!Take(count) || bytes.size() < std::size_t{count} * sizeof(T)) return false;
        values.resize(count);
        // An empty list has no storage to copy into.
        if (count > 0) std::memcpy(values.data(), bytes.data(), count * sizeof(T));
        bytes.remove_prefix(count * sizeof(T));
        return true;
    }

    bool AtEnd() const { return bytes.empty(); }

private:
    std::string_view bytes;
};

std::uint8_t ToByte(float value) {
    // Clamping first keeps the result within a byte. 0.5 gives 127.5, which rounds to 128 and
    // comes back as about 0.502.
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

}  // namespace

REGISTER_ASSET(LightMap);

LightBytes ToBytes(const BakedSample& sample) {
    return {ToByte(sample.sky), ToByte(sample.sun)};
}

BakedSample FromBytes(LightBytes bytes) {
    return {static_cast<float>(bytes[0]) / 255, static_cast<float>(bytes[1]) / 255};
}

std::uint64_t LevelLight::KeyOf(Vec3 position, PackedDirection normal) {
    std::uint64_t key = 0xcbf29ce484222325U;
    const auto add = [&key](std::uint64_t value) { key = (key ^ value) * 0x100000001b3U; };
    // Places are rounded to steps of 1/64 metre: 1.005 gives 64.32 and so 64, 1.01 gives 64.64 and
    // so 65. The mask keeps 24 bits, which turns -1 into 0xffffff.
    for (int i = 0; i < 3; ++i) add(static_cast<std::uint64_t>(std::lround(position[i] * keyScale)) & 0xffffffU);
    for (int i = 0; i < 3; ++i) add(static_cast<std::uint8_t>(normal.bytes[i]));
    return key;
}

std::optional<LightBytes> LevelLight::Find(Vec3 position, PackedDirection normal) const {
    const auto at = [&](Vec3 place) -> std::optional<LightBytes> {
        const std::uint64_t key = KeyOf(place, normal);
        const auto found = std::ranges::lower_bound(keys, key);
        if (found == keys.end() || *found != key) return std::nullopt;
        return values[found - keys.begin()];
    };
    if (const auto light = at(position)) return light;
    // A vertex that lies on the edge between two steps of the key may have been baked on either side of it.
    constexpr float nudge = 0.25f / keyScale;
    // Tries a quarter step each way, along one axis at a time. A coordinate at 64.4 steps rounds
    // to 64, and the nudge to 64.65 tries 65.
    for (int i = 0; i < 3; ++i) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vec3 place = position;
            place[i] += sign * nudge;
            if (const auto light = at(place)) return light;
        }
    }
    return std::nullopt;
}

std::optional<BakedSample> LevelLight::ProbeAt(Vec3 position) const {
    if (columns < 1 || rows < 1 || heights.empty()) return std::nullopt;
    const float x = (position.x - origin.x) / spacing, z = (position.z - origin.y) / spacing;
    // Half a spacing beyond the outer probes still counts: 4 columns cover x from -0.5 to 3.5.
    if (x < -0.5f || z < -0.5f || x > static_cast<float>(columns) - 0.5f || z > static_cast<float>(rows) - 0.5f)
        return std::nullopt;
    const auto layers = static_cast<int>(heights.size());
    const float y = std::clamp(position.y, heights.front(), heights.back());
    // Finds the pair of heights around y; they must ascend. With heights 0, 2 and 5 and y at 3,
    // layer ends at 1 and up is 1/3. A single height makes upper equal to layer, and up stays 0.
    int layer = 0;
    while (layer + 2 < layers && heights[layer + 1] < y) ++layer;
    const int upper = std::min(layer + 1, layers - 1);
    const float up = upper == layer ? 0 : InverseLerp(heights[layer], heights[upper], y);

    const auto cell = [&](int column, int row, int height) {
        // In the outer margin a corner falls off the grid and takes the edge probe's light: column
        // -1 reads column 0.
        column = std::clamp(column, 0, columns - 1);
        row = std::clamp(row, 0, rows - 1);
        return FromBytes(probes[(static_cast<std::size_t>(row) * columns + column) * layers + height]);
    };
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(z));
    const float across = x - static_cast<float>(column), along = z - static_cast<float>(row);
    BakedSample mixed{0, 0};
    for (int corner = 0; corner < 4; ++corner) {
        const int dx = corner & 1, dz = corner >> 1;
        // The four weights add up to 1: across 0.25 and along 0.5 give 0.375, 0.125, 0.375 and
        // 0.125.
        const float weight = (dx ? across : 1 - across) * (dz ? along : 1 - along);
        const BakedSample low = cell(column + dx, row + dz, layer), high = cell(column + dx, row + dz, upper);
        mixed.sky += weight * Lerp(low.sky, high.sky, up);
        mixed.sun += weight * Lerp(low.sun, high.sun, up);
    }
    return mixed;
}

std::string LevelLight::Write() const {
    std::string out(signature);
    PutAll(out, keys);
    PutAll(out, values);
    Put(out, origin.x);
    Put(out, origin.y);
    Put(out, spacing);
    Put(out, columns);
    Put(out, rows);
    PutAll(out, heights);
    PutAll(out, probes);
    return out;
}

std::optional<LevelLight> LevelLight::Read(std::string_view bytes) {
    if (!bytes.starts_with(signature)) return std::nullopt;
    Reader reader(bytes.substr(signature.size()));
    LevelLight light;
    const bool whole = reader.TakeAll(light.keys) && reader.TakeAll(light.values) && reader.Take(light.origin.x) &&
                       reader.Take(light.origin.y) && reader.Take(light.spacing) && reader.Take(light.columns) &&
                       reader.Take(light.rows) && reader.TakeAll(light.heights) && reader.TakeAll(light.probes) &&
                       reader.AtEnd();
    // Negative counts become 0 first, as they would turn into huge unsigned numbers. 4 columns, 3
    // rows and 2 heights need 24 probes; the match below keeps ProbeAt's index inside the list.
    const auto probeCount =
        static_cast<std::size_t>(std::max(light.columns, 0)) * std::max(light.rows, 0) * light.heights.size();
    if (!whole || light.keys.size() != light.values.size() || light.probes.size() != probeCount) return std::nullopt;
    return light;
}

std::string LightMap::PathOf(const std::string& scene) {
    return "bakedlight/" + scene + ".light";
}

void LightMap::Describe(Fields& fields) {
    fields.Optional("scenes", scenes);
}

}  // namespace duskline
