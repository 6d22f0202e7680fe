/*
 * Turns subject paths into pictures by building a small scene for each, running it and then
 * clearing it away. Shoot drives the order: SetUp fills the scene and measures it, steps advance
 * time to each requested moment, ShootViews aims the camera and captures, and TearDown empties
 * everything for the next subject. The bounds, camera and hasScene members carry what SetUp found
 * to the later stages. Runtime, Graphics and the loaded scenes are shared by the whole process, so
 * subjects have to be shot one after another.
 */
#include "preview/studio.h"

#include <fmt/format.h>

#include <chrono>
#include <sstream>

#include "engine/camera/camera.h"
#include "engine/content/content_files.h"
#include "engine/render/baked_light.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"
#include "engine/render/models/model.h"

namespace duskline {
namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr float orbitFieldOfView = 25;

// Empty pieces between separators are kept, but one at the end is not: "a++b" gives "a", "" and
// "b", while "a+" gives just "a".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Registers the text as a content file under a number not used before ("preview/1", "preview/2"),
// so that Find can look it up like any other template and no call meets the template of an earlier
// one.
Ref<SceneObject> Spawn(const std::string& yaml) {
    static int count = 0;
    const std::string name = fmt::format("preview/{}", ++count);
    Use<ContentFiles>().Add("templates/" + name + ".yaml", yaml);
    return Instantiate(Asset<Template>::Find(name));
}

/// Prints what the models cost, and gives the box around them.
Bounds MeasureModels(const std::string& subject, Detail detail) {
    DrawList list({});
    for (const auto& renderer : Scenes::FindAll<MeshRenderer>()) {
        if (renderer->IsLive()) list.Collect(*renderer);
    }
    Bounds bounds;
    int triangles = 0;
    for (const MeshDraw& draw : list.meshes) {
        bounds.Include(draw.bounds);
        triangles += draw.model->GetMesh(detail).TriangleCount();
    }
    // A subject without live meshes, such as a lone particle effect, still needs a box with some
    // size, since Orbit derives its distance from it. Nothing is printed then.
    if (bounds.IsEmpty()) return Bounds::Around({}, 1.5f);
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", subject, triangles, bounds.Size().x, bounds.Size().y,
               bounds.Size().z);
    return bounds;
}

double MillisecondsAFrame() {
    // The mean of 30 draws evens out single slow ones. Time is not stepped in between, so the same
    // moment is drawn again and again.
    constexpr int frames = 30;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) Use<FrameRenderer>().DrawOffscreen();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace

Studio::Studio(StudioOptions given) : options(std::move(given)) {
    const bool likeTheGame = options.ownCamera || !options.views.empty();
    // One side of zero or less replaces both, so a size of 800 by 0 becomes the default and not
    // 800 by something.
    if (std::min(options.size.first, options.size.second) <= 0)
        options.size = likeTheGame ? std::pair(540, 960) : std::pair(400, 400);
    Runtime::Current().SetScreenSize(Vec2(options.size.first, options.size.second));
    // Coarser wherever a pixel covers anything at all.
    constexpr float anything = 1e-9f;
    // Relies on the order of the Detail values: Far also passes this test and sets both
    // thresholds, Coarse sets this one alone, and anything finer sets both to zero.
    Use<Graphics>().coarsePixel = options.detail >= Detail::Coarse ? anything : 0;
    Use<Graphics>().farPixel = options.detail == Detail::Far ? anything : 0;
    Use<BakedLight>().Show(!options.withoutLightMaps);
}

void Studio::Shoot(const std::string& subject, std::vector<Picture>& pictures) {
    SetUp(subject);
    float elapsed = 0;
    for (const float moment : options.seconds) {
        // Elapsed time carries over from moment to moment, so the moments should ascend; one that
        // is already past gets no more steps. Half a frame of slack absorbs rounding in the sum.
        // Moment 0 still runs one step, and moment 0.5 runs 31.
        for (; elapsed < moment + frameSeconds / 2; elapsed += frameSeconds) Runtime::Current().Step(frameSeconds);
        Use<Graphics>().preset = options.preset;
        ShootViews(subject, pictures);
    }
    TearDown();
}

void Studio::SetUp(const std::string& subject) {
    hasScene = false;
    // Cleared first, so that a sky left by the previous subject is not taken for this one's own.
    Use<Graphics>().atmosphere = {};
    for (const std::string& path : Split(subject, '+')) Add(path);
    // Measured before the stage is spawned, or its floor would count as part of the subject.
    bounds = MeasureModels(subject, options.detail);
    const auto isSun = [](const Ref<Light>& light) { return light->kind == Light::Kind::Directional; };
    if (std::ranges::none_of(Scenes::FindAll<Light>(), isSun)) {
        // Saved before the stage spawns with the sky from the options, and put back afterwards if
        // it has a sky, so the subject's own wins.
        const Atmosphere own = Use<Graphics>().atmosphere;
        const auto stage = Spawn(fmt::format("{{from: preview/stage, with: {{sky: {}}}}}", options.sky));
        if (own.sky) Use<Graphics>().atmosphere = own;
        const Ref<Transform> floor = stage->GetTransform()->Find("Floor");
        // One centimetre below the lowest point keeps the floor from lying in the same plane as a
        // flat underside. A loaded scene gets no floor.
        floor->SetPosition(axis::up * (bounds.min.y - 0.01f));
        floor->SetActive(!hasScene);
        // Scales with the diagonal of the box: a subject of 2 x 1 x 2 m has a diagonal of 3 and
        // gets 15.
        if (options.views.empty()) stage->GetInChildren<Light>()->shadowDistance = 5 * Length(bounds.Size());
    }
    if (!options.ownCamera)
        camera = Spawn("Camera: {order: 1000, nearDistance: 0.05, farDistance: 1000}")->Get<Camera>();
}

void Studio::Add(std::string path) {
    // "content/models/props/crate.yaml" becomes "models/props/crate" after these two lines, and
    // the name below is "props/crate". The last "content/" counts, so a full path from the disk
    // works too.
    if (const auto root = path.rfind("content/"); root != std::string::npos) path.erase(0, path.find('/', root) + 1);
    if (path.ends_with(".yaml")) path.erase(path.rfind('.'));
    const std::string name = path.substr(path.find('/') + 1);
    if (path.starts_with("scenes/")) {
        hasScene = true;
        // Scenes load by their last part alone, and return before the check for a file below.
        return Scenes::LoadNow(path.substr(path.rfind('/') + 1));
    }
    if (!Use<ContentFiles>().Exists(path + ".yaml")) throw std::runtime_error("no content/" + path + ".yaml");
    if (path.starts_with("models/")) {
        Spawn(fmt::format("{{StaticScenery: {{}}, MeshRenderer: {{model: {}}}}}", name));
    } else if (path.starts_with("effects/")) {
        Spawn(fmt::format("ParticleEmitter: {{effect: {}, playOnEnable: true}}", name));
    } else {
        Instantiate(Asset<Template>::Find(name));
    }
}

void Studio::TearDown() {
    for (const std::string& scene : Scenes::Loaded()) Scenes::Unload(scene);
    for (const auto& root : Scenes::Roots()) root->DestroyObject();
    // Lets whatever the unloading and destroying left for later frames run before the next subject
    // is set up.
    for (int i = 0; i < 3; ++i) Runtime::Current().Step(frameSeconds);
}

void Studio::ShootViews(const std::string& subject, std::vector<Picture>& pictures) {
    if (options.ownCamera) return pictures.push_back(Take(subject));
    // Repeated for each moment, since the steps before it may have brought in or enabled other
    // cameras.
    for (const auto& other : Scenes::FindAll<Camera>()) other->SetEnabled(other == camera);
    for (const std::string& view : options.views) {
        PlaceCamera(view);
        pictures.push_back(Take(subject));
    }
    // Given views replace the orbit, so yaws and icon have no effect beside them.
    if (!options.views.empty()) return;
    for (const float yaw : options.yaws) {
        Orbit(yaw);
        const ModelPicture icon{
            .model = options.icon ? Scenes::Find<MeshRenderer>()->model : nullptr, .yaw = yaw, .pitch = options.pitch};
        pictures.push_back(options.icon ? icon.Render(options.size.first, options.size.second) : Take(subject));
    }
}

void Studio::Orbit(float yaw) {
    // Has to come before GetView, whose extent depends on the field of view.
    camera->fieldOfView = orbitFieldOfView;
    const Vec2 half = camera->GetView().HalfExtent(1);
    // The half turn puts the camera on the side that the yaw points to, looking back: at yaw and
    // pitch 0 it sees the front of a model that faces forward.
    const Quat rotation = FromEuler(options.pitch, yaw + 180, 0);
    // Half the size of the box as measured along the camera's own axes, so x and y are what must
    // fit the picture and z is depth.
    const Vec3 reach = bounds.Transformed(Compose({}, Inverse(rotation), Vec3(1))).Size() * 0.5f;
    // The tighter of width and height decides, with a margin of 5%, and part of the depth is added
    // because the near side looks larger. With every reach 1 and both halves 0.25, that is 1.05 *
    // 4 + 0.5 = 4.7, or 2.35 at zoom 2.
    const float distance = (1.05f * std::max(reach.x / half.x, reach.y / half.y) + reach.z / 2) / options.zoom;
    camera->nearDistance = distance / 20;
    camera->GetTransform()->SetPose(bounds.Centre() - rotation * axis::forward * distance, rotation);
}

void Studio::PlaceCamera(const std::string& view) {
    std::vector<float> n;
    for (const std::string& number : Split(view, ',')) n.push_back(std::stof(number));
    if (n.size() < 5) throw std::runtime_error("a view is x,y,z,yaw,pitch[,fov]");
    // The text gives yaw before pitch, but FromEuler takes pitch first, hence n[4] before n[3].
    camera->GetTransform()->SetPose({n[0], n[1], n[2]}, FromEuler(n[4], n[3], 0));
    // Set for every view, so that one without a sixth number does not inherit the field of view of
    // the one before.
    camera->fieldOfView = n.size() > 5 ? n[5] : 60;
}

Picture Studio::Take(const std::string& subject) const {
    Picture picture = Use<FrameRenderer>().Capture();
    // Read before the timing below draws more frames, so the counts belong to this picture.
    const DrawCounts counts = Use<FrameRenderer>().Counts();
    if (options.ownCamera || !options.views.empty())
        fmt::print("{}: {} calls, {} triangles in view\n", subject, counts.calls, counts.triangles);
    if (options.timed) fmt::print("{}: {:.1f} ms a frame\n", subject, MillisecondsAFrame());
    return picture;
}

}  // namespace duskline
