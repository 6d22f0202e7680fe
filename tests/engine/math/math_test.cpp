/*
 * Checks rotations, sampled paths, curves, random draws and date text against worked values, and
 * by going there and back where two functions undo one another. The tests use no fixture and share
 * no state, so their order does not matter. Results of trigonometry get a small tolerance, while
 * whole numbers and dates must match exactly.
 */
#include "engine/math/path.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

TEST(MathTest, AnglesFollowTheGamesConventions) {
    EXPECT_LT(Distance(FromEuler(0, 90, 0) * axis::forward, axis::right), 1e-5f);
    EXPECT_LT(Distance(FromEuler(90, 0, 0) * axis::forward, -axis::up), 1e-5f);
    EXPECT_NEAR(SignedAngle(axis::forward, axis::right, axis::up), 90, 1e-3f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), FromEuler(45, 90, 0)), 0.01f);
    // From here on the inputs have no single natural answer: a zero direction, a look along the up
    // axis itself, and a half turn between opposite vectors, for which many axes would do.
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_LT(Distance(LookRotation(axis::up) * axis::forward, axis::up), 1e-5f);
    EXPECT_LT(Distance(RotationBetween(axis::right, -axis::right) * axis::right, -axis::right), 1e-5f);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    // At a pitch of 90 yaw and roll turn about the same line, so {90, 40, 0} comes back only if
    // the whole turn is given to the yaw.
    for (const Vec3& angles : {Vec3(0), Vec3(10, 200, 30), Vec3(350, 5, 270), Vec3(90, 40, 0), Vec3(0, 180, 0)}) {
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.02f) << angles.x << " " << angles.y;
    }
}

TEST(MathTest, PathsPassThroughTheirPointsAndAreSampledByDistance) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 4}, {9, 2, 5}};
    for (const Path& path : {Path::Straight(points), Path::CatmullRom(points), Path::Bezier(points)}) {
        EXPECT_LT(Distance(path.PointAt(path.ClosestDistance(points[1])), points[1]), 1e-4f);
        // The straight path is about 4.12 + 8.31 = 12.43 long, so 8 and 8.5 both fall beyond the
        // middle point, and 1000 is held at the end.
        EXPECT_NEAR(Distance(path.PointAt(8), path.PointAt(8.5f)), 0.5f, 0.01f);
        EXPECT_LT(Distance(path.PointAt(1000), points.back()), 1e-4f);
    }
}

TEST(MathTest, ASmoothCurveDoesNotOvershootItsKeys) {
    Curve curve;
    // The keys go in out of time order. The curve climbs steeply to 1 at 0.1 and then stays level,
    // so a slope carried through that key would lift it above 1.
    for (const auto& [time, value] : {std::pair(1.0f, 1.0f), {0.0f, 0.0f}, {0.1f, 1.0f}}) curve.AddKey(time, value);
    for (int i = -10; i <= 110; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.0001f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
}

TEST(MathTest, IntegerDrawsExcludeTheUpperBound) {
    RandomStream random(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // A range with nothing in it, whether equal or reversed, gives its first bound.
    EXPECT_EQ(random.Int(4, 4), 4);
    EXPECT_EQ(random.Int(4, 1), 4);
}

TEST(MathTest, DatesRoundTripAndImpossibleOnesAreRefused) {
    EXPECT_EQ(FormatDateTime(ParseDateTime("02/29/2028 23:05:09").value(), "yyyy-MM-dd HH:mm:ss"),
              "2028-02-29 23:05:09");
    for (const char* text : {"02/30/2028 00:00:00", "01/01/2028 24:00:00", "01/-1/2028 00:00:00", "soon", ""}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

// A device clock can be set to any year: what is written must read back as the same moment.
TEST(MathTest, DatesOfAnyYearRoundTrip) {
    using namespace std::chrono;
    const DateTime lastOf9999 = local_days(year(9999) / December / 31) + 23h + 59min + 59s;
    // Year 33999 is beyond the 32767 that std::chrono::year can hold, so that type alone cannot
    // carry these dates.
    const struct {
        DateTime time;
        const char* text;
    } cases[] = {
        {lastOf9999, "12/31/9999 23:59:59"},
        {lastOf9999 + 1s, "01/01/10000 00:00:00"},
        {lastOf9999 + days(146097 * 60), "12/31/33999 23:59:59"},  // sixty whole cycles of leap years
        {local_days(year(1) / January / 1) - 1s, "12/31/0000 23:59:59"},
        {local_days(year(-44) / March / 15) + 12h, "03/15/-0044 12:00:00"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(FormatDateTime(time), text);
        EXPECT_EQ(ParseDateTime(text), time) << text;
    }
    // 10001 is no leap year, so its 29 February is refused although years of five digits are read.
    for (const char* text : {"02/29/10001 00:00:00", "01/01/99 00:00:00", "01/01/999999999 00:00:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace duskline
