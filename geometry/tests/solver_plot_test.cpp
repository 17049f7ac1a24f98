// The geometry of the two-variable picture on hand-worked regions (a polygon, a region cut to a
// single integer point, an unbounded and an empty one), the inequality texts, and the recorded
// solves of the samples: every cut line cuts off the point it was made from and no integer point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runner/solve_runner.h"
#include "problem_file/problem_file.h"
#include "geometry/plot_geometry.h"
#include "testing/recording_host.h"
#include "runner/solve_command.h"

namespace ilp::plot {
namespace {

constexpr double kExact = 1e-12;

bool Same(Point p, Point q) {
    return std::fabs(p.x1 - q.x1) <= kExact && std::fabs(p.x2 - q.x2) <= kExact;
}

// The same corners in the same cyclic order, whatever the corner it starts from.
::testing::AssertionResult SameCycle(const Polygon& actual, const Polygon& expected) {
    const auto text = [](const Polygon& p) {
        std::string out;
        for (const Point& q : p) out += "(" + std::to_string(q.x1) + ", " + std::to_string(q.x2) + ") ";
        return out;
    };
    if (actual.size() == expected.size()) {
        for (std::size_t shift = 0; shift < actual.size() || shift == 0; ++shift) {
            bool all = true;
            for (std::size_t i = 0; i < actual.size() && all; ++i)
                all = Same(actual[(i + shift) % actual.size()], expected[i]);
            if (all) return ::testing::AssertionSuccess();
            if (actual.empty()) break;
        }
    }
    return ::testing::AssertionFailure() << "got " << text(actual) << "expected " << text(expected);
}

Polygon Region(const View& view, std::vector<HalfPlane> constraints) {
    Polygon p = Rectangle(view);
    for (const HalfPlane& h : {HalfPlane{-1, 0, 0}, HalfPlane{0, -1, 0}}) p = Clip(p, h);
    for (const HalfPlane& h : constraints) p = Clip(p, h);
    return p;
}

// 6x1 + 4x2 <= 24, x1 + 2x2 <= 6 (the samples' problem).
const std::vector<HalfPlane> kSample{{6, 4, 24}, {1, 2, 6}};

TEST(PlotGeometry, PolygonOfTheSampleAndTheCutThatSlicesItsCorner) {
    const Polygon corners = Corners(kSample);
    EXPECT_TRUE(SameCycle(corners, {{0, 0}, {4, 0}, {3, 1.5}, {0, 3}}));
    // The corners come counter-clockwise from the lowest angle about the centre (7/4, 9/8).
    EXPECT_TRUE(Same(corners.front(), {0, 0}));
    EXPECT_TRUE(Same(corners[1], {4, 0}));

    const View view{-1, 5, -1, 4};
    const Polygon region = Region(view, kSample);
    EXPECT_TRUE(SameCycle(region, corners));
    // x1 + x2 <= 4 takes the corner (3, 1.5) off: the new edge runs from (4, 0) to (2, 2).
    const HalfPlane cut{1, 1, 4};
    EXPECT_TRUE(SameCycle(Clip(region, cut), {{0, 0}, {4, 0}, {2, 2}, {0, 3}}));
    EXPECT_TRUE(SameCycle(ClipOutside(region, cut), {{4, 0}, {3, 1.5}, {2, 2}}));
    // A cut that every point of the region satisfies takes nothing, one no point does takes all.
    EXPECT_TRUE(SameCycle(Clip(region, {1, 1, 100}), region));
    EXPECT_TRUE(Clip(region, {1, 1, -1}).empty());
    EXPECT_TRUE(Rays(kSample).empty());
}

TEST(PlotGeometry, TriangleAndARegionCutToOneIntegerPoint) {
    const std::vector<HalfPlane> triangle{{1, 1, 4}};
    EXPECT_TRUE(SameCycle(Corners(triangle), {{0, 0}, {4, 0}, {0, 4}}));
    // x1 >= 1, x2 >= 1, x1 + x2 <= 2 leave (1, 1) alone: a polygon of one corner.
    std::vector<HalfPlane> cut = triangle;
    for (const HalfPlane& h : {HalfPlane{-1, 0, -1}, HalfPlane{0, -1, -1}, HalfPlane{1, 1, 2}})
        cut.push_back(h);
    const Polygon point = Region({-1, 5, -1, 5}, cut);
    ASSERT_EQ(point.size(), 1u);
    EXPECT_TRUE(Same(point[0], {1, 1}));
    EXPECT_TRUE(SameCycle(Corners(cut), {{1, 1}}));
    // Without the last cut the triangle (1, 1), (3, 1), (1, 3) is left.
    cut.pop_back();
    EXPECT_TRUE(SameCycle(Region({-1, 5, -1, 5}, cut), {{1, 1}, {3, 1}, {1, 3}}));
}

TEST(PlotGeometry, UnboundedRegionIsClippedToTheViewAlongItsRays) {
    // x1 + x2 >= 3, x1 + 3x2 >= 5: corners (0, 3), (2, 1), (5, 0), open to the right and up.
    const std::vector<HalfPlane> cover{{-1, -1, -3}, {-1, -3, -5}};
    const Polygon corners = Corners(cover);
    EXPECT_TRUE(SameCycle(corners, {{2, 1}, {5, 0}, {0, 3}}));
    const std::vector<Point> rays = Rays(cover);
    ASSERT_EQ(rays.size(), 2u);
    EXPECT_TRUE(Same(rays[0], {1, 0}));
    EXPECT_TRUE(Same(rays[1], {0, 1}));
    // The corners span 5 by 3; each ray adds 0.5·5 + 2 = 4.5 beyond them; a margin of 0.08 of
    // the 9.5 then, bounds rounded outward.
    const View view = ChooseView(corners, rays);
    EXPECT_EQ(view.x1min, -1);
    EXPECT_EQ(view.x1max, 11);
    EXPECT_EQ(view.x2min, -1);
    EXPECT_EQ(view.x2max, 9);
    EXPECT_TRUE(SameCycle(Region(view, cover), {{11, 0}, {11, 9}, {0, 9}, {0, 3}, {2, 1}, {5, 0}}));
    // A ray along a sloping edge: x2 <= x1 + 1 and x2 >= x1 - 1 leave the strip along (1, 1).
    const std::vector<HalfPlane> strip{{-1, 1, 1}, {1, -1, 1}};
    const std::vector<Point> along = Rays(strip);
    ASSERT_EQ(along.size(), 1u);
    EXPECT_NEAR(along[0].x1, std::sqrt(0.5), kExact);
    EXPECT_NEAR(along[0].x2, std::sqrt(0.5), kExact);
}

TEST(PlotGeometry, EmptyRegion) {
    const std::vector<HalfPlane> none{{1, 1, -5}};
    EXPECT_TRUE(Corners(none).empty());
    EXPECT_TRUE(Region({-6, 1, -6, 1}, none).empty());
    // Two parallel constraints that leave nothing between them.
    const std::vector<HalfPlane> apart{{1, 1, 1}, {-1, -1, -2}};
    EXPECT_TRUE(Corners(apart).empty());
    EXPECT_TRUE(Region({-1, 3, -1, 3}, apart).empty());
}

TEST(PlotGeometry, ChordsAcrossTheView) {
    const View view{0, 5, 0, 5};
    const auto diagonal = Chord({1, 1, 4}, view);
    ASSERT_TRUE(diagonal);
    EXPECT_TRUE(Same(diagonal->first, {4, 0}));
    EXPECT_TRUE(Same(diagonal->second, {0, 4}));
    // Parallel to an axis.
    const auto upright = Chord({2, 0, 6}, view);
    ASSERT_TRUE(upright);
    EXPECT_TRUE(Same(upright->first, {3, 0}));
    EXPECT_TRUE(Same(upright->second, {3, 5}));
    EXPECT_FALSE(Chord({1, 1, 20}, view));   // passes the view by
    EXPECT_FALSE(Chord({0, 1, -1}, view));   // below it
    EXPECT_FALSE(Chord({0, 0, 1}, view));    // no line at all
}

TEST(PlotScene, CutThatRemovesNothingInViewAndOneParallelToAnAxis) {
    PlotData data;
    data.recorded = true;
    data.improving = {1, 1};
    data.constraints = {{1, 1, 4}};
    data.entered = 1;
    data.cuts = {{1, {0, 1, 2}, {2, 2}}, {2, {1, 1, 50}, {1, 2}}};
    data.closed = true;
    data.status = SolveStatus::Finished;
    data.last = {2, 2};
    // Cut 1, x2 <= 2, takes the triangle (0, 2), (2, 2), (0, 4) off the triangle of x1 + x2 <= 4.
    const Scene first = BuildScene(data, 1, '.');
    EXPECT_FALSE(first.removesNothingInView);
    EXPECT_TRUE(SameCycle(first.removed, {{2, 2}, {0, 4}, {0, 2}}));
    ASSERT_TRUE(first.lines.back().chord);
    EXPECT_EQ(first.lines.back().chord->first.x2, 2);
    EXPECT_EQ(first.lines.back().chord->second.x2, 2);
    // Cut 2 lies beyond the view: no chord, nothing removed, and said so.
    const Scene second = BuildScene(data, 2, '.');
    EXPECT_TRUE(second.removesNothingInView);
    EXPECT_TRUE(second.removed.empty());
    EXPECT_FALSE(second.lines.back().chord);
    EXPECT_TRUE(SameCycle(second.region, {{0, 0}, {4, 0}, {2, 2}, {0, 2}}));
    // The integer points of the final picture: (0, 3) and (1, 3) are off after cut 1.
    const Scene last = BuildScene(data, 3, '.');
    ASSERT_TRUE(last.answer);
    for (const ScenePoint& p : last.integerPoints) {
        const bool expected = p.p.x1 >= 0 && p.p.x2 >= 0 && p.p.x1 + p.p.x2 <= 4 && p.p.x2 <= 2;
        EXPECT_EQ(p.inside, expected) << p.p.x1 << ", " << p.p.x2;
    }
}

TEST(PlotGeometry, IntegerPointsStopAtTheLimit) {
    const std::vector<Point> points = IntegerPoints({-0.5, 2, 0, 1}, 100);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points.front(), (Point{0, 0}));
    EXPECT_EQ(points[2], (Point{2, 0}));
    EXPECT_EQ(points.back(), (Point{2, 1}));
    EXPECT_TRUE(IntegerPoints({0, 100, 0, 100}, kIntegerPointLimit).empty());
    EXPECT_EQ(IntegerPointCount({0, 100, 0, 100}), 101.0 * 101.0);
}

TEST(PlotGeometry, InequalityTexts) {
    struct Case {
        HalfPlane h;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {{6, 4, 24}, '.', "6x1 + 4x2 ≤ 24"},
        {{-1, 0, -3}, '.', "−x1 ≤ −3"},
        {{0, 1, 1.5}, ',', "x2 ≤ 1,5"},
        {{1.0 / 3, -2.0 / 3, 2.5}, '.', "0.3333x1 − 0.6667x2 ≤ 2.5"},
        {{-0.5, -1, -0.0}, '.', "−0.5x1 − x2 ≤ 0"},
        {{1, 1e-17, 2}, '.', "x1 ≤ 2"},
        {{0, 0, -1}, '.', "0 ≤ −1"},
        {{2.9999999999999996, 1, 12345.6}, '.', "3x1 + x2 ≤ 1.235e+04"},
    };
    for (const Case& c : cases) EXPECT_EQ(InequalityText(c.h, c.separator), c.text);
}

// ---- recorded solves ---------------------------------------------------------------------------

PlotData SolveSample(const char* file, int code, bool minimise = false) {
    const ReadResult read = ReadProblemFile(std::string(ILP_SOURCE_DIR) + "/tests/" + file);
    EXPECT_TRUE(read.problem.has_value()) << file;
    if (!read.problem) return {};
    const ProblemInput input = ToProblemInput(*read.problem, minimise);
    ilp::testing::RecordingHost host(MethodByCode(code)->name);
    PlotRecorder recorder(input.n);
    (void)RunSolveCommand(input, host, {}, &recorder);
    return recorder.take();
}

bool Inside(const Scene& scene, Point p) {
    const auto it = std::find_if(scene.integerPoints.begin(), scene.integerPoints.end(),
                                 [&](const ScenePoint& q) { return q.p == p; });
    return it != scene.integerPoints.end() && it->inside;
}

struct SampleCase {
    const char* file;
    int method;
    bool minimise;
    Point answer;
};

class PlotSamples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(PlotSamples, EveryCutSlicesOffItsPointAndKeepsEveryIntegerPoint) {
    const SampleCase& c = GetParam();
    const PlotData data = SolveSample(c.file, c.method, c.minimise);
    ASSERT_TRUE(data.recorded);
    ASSERT_TRUE(data.closed);
    EXPECT_EQ(data.status, SolveStatus::Finished);
    EXPECT_TRUE(Same(data.last, c.answer));
    ASSERT_FALSE(data.cuts.empty());
    const int steps = StepCount(data);

    const Scene before = BuildScene(data, 0, '.');
    EXPECT_EQ(before.kind, StepKind::BeforeCuts);
    EXPECT_FALSE(before.regionEmpty);
    ASSERT_FALSE(before.integerPoints.empty());
    for (int k = 1; k < steps - 1; ++k) {
        const auto& cut = data.cuts[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(cut.number, k);
        const Scene scene = BuildScene(data, k, '.');
        EXPECT_EQ(scene.kind, StepKind::Cut);
        EXPECT_EQ(scene.view.x1min, before.view.x1min);  // the view stays put
        EXPECT_EQ(scene.view.x2max, before.view.x2max);
        // The cut is the last line, drawn across the view, and the table's point before it
        // violates it while satisfying the cuts before.
        ASSERT_FALSE(scene.lines.empty());
        EXPECT_EQ(scene.lines.back().kind, LineKind::CurrentCut);
        EXPECT_EQ(scene.lines.back().text, InequalityText(cut.h, '.'));
        EXPECT_TRUE(scene.lines.back().chord) << "cut " << k;
        ASSERT_TRUE(scene.tablePoint);
        EXPECT_FALSE(Satisfies(cut.h, *scene.tablePoint)) << "cut " << k;
        // What the cut removes holds no integer point of the relaxation (the samples' slacks
        // are integral wherever x1 and x2 are, so every method keeps them all).
        for (const ScenePoint& p : scene.integerPoints) {
            EXPECT_EQ(p.inside, Inside(before, p.p)) << "cut " << k;
            if (p.inside) {
                EXPECT_TRUE(Satisfies(cut.h, p.p)) << "cut " << k;
            }
        }
    }
    const Scene last = BuildScene(data, steps - 1, '.');
    EXPECT_EQ(last.kind, StepKind::Final);
    ASSERT_TRUE(last.answer);
    EXPECT_TRUE(Inside(last, c.answer));
    // The answer is the best integer point of the relaxation along the objective.
    const auto value = [&](Point p) { return data.improving.x1 * p.x1 + data.improving.x2 * p.x2; };
    for (const ScenePoint& p : last.integerPoints)
        if (p.inside) {
            EXPECT_LE(value(p.p), value(c.answer) + 1e-9);
        }
    EXPECT_EQ(BuildScene(data, steps + 5, '.').kind, StepKind::Final);
    EXPECT_EQ(BuildScene(data, -3, '.').kind, StepKind::BeforeCuts);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PlotSamples,
    ::testing::Values(SampleCase{"gomory1_small.tsk", 1, false, {4, 0}},
                      SampleCase{"gomory2_integer.tsk", 2, false, {4, 0}},
                      SampleCase{"gomory3_small.tsk", 3, false, {1, 2}},
                      SampleCase{"gomory3_small.tsk", 1, false, {1, 2}},
                      SampleCase{"dantzig_two.tsk", 4, false, {1, 2}},
                      SampleCase{"dantzig_small.tsk", 4, false, {4, 0}},
                      SampleCase{"gomory3_cover.tsk", 3, true, {0, 3}}));

TEST(PlotRecorder, TheSampleProblemAsItsTableHoldsIt) {
    const PlotData data = SolveSample("gomory1_small.tsk", 1);
    ASSERT_EQ(data.constraints.size(), 2u);
    EXPECT_EQ(data.entered, 2);
    EXPECT_EQ(data.constraints[0].a1, 6);
    EXPECT_EQ(data.constraints[0].a2, 4);
    EXPECT_EQ(data.constraints[0].b, 24);
    EXPECT_EQ(data.constraints[1].b, 6);
    EXPECT_TRUE(Same(data.improving, {5, 4}));
    EXPECT_EQ(data.method, MethodByCode(1));
    // Minimising 3x1 + 2x2 improves along (-3, -2); the region is open.
    const PlotData cover = SolveSample("gomory3_cover.tsk", 3, true);
    EXPECT_TRUE(Same(cover.improving, {-3, -2}));
    const Scene scene = BuildScene(cover, 0, '.');
    EXPECT_TRUE(scene.regionUnbounded);
    EXPECT_FALSE(scene.regionEmpty);
}

TEST(PlotRecorder, ValueBoundsOfDaltonAndLlewellynAreLinesOfTheirOwn) {
    const PlotData data = SolveSample("dalton_small.tsk", 5);
    ASSERT_GE(data.constraints.size(), 3u);
    EXPECT_EQ(data.entered, 2);
    const Scene scene = BuildScene(data, 0, '.');
    EXPECT_TRUE(std::any_of(scene.lines.begin(), scene.lines.end(),
                            [](const SceneLine& l) { return l.kind == LineKind::ValueBound; }));
    EXPECT_TRUE(data.closed);
    EXPECT_TRUE(Same(data.last, {3, 1}));
}

TEST(PlotRecorder, UnsolvableAndOtherCounts) {
    const PlotData empty = SolveSample("gomory1_infeasible.tsk", 1);
    ASSERT_TRUE(empty.recorded);
    EXPECT_TRUE(empty.unsolvable);
    EXPECT_EQ(empty.status, SolveStatus::Unsolvable);
    const Scene scene = BuildScene(empty, 1, '.');
    EXPECT_TRUE(scene.regionEmpty);
    EXPECT_TRUE(scene.region.empty());
    EXPECT_FALSE(scene.answer);
    // The line x1 + x2 = -5 is in view: where it meets the axes frames the picture.
    EXPECT_LE(scene.view.x1min, -5);
    EXPECT_LE(scene.view.x2min, -5);
    ASSERT_EQ(scene.lines.size(), 1u);
    EXPECT_TRUE(scene.lines[0].chord);

    // Three variables: nothing recorded, and the cuts are not asked for in x.
    PlotRecorder three(3);
    EXPECT_FALSE(three.WantsCutsInOriginalVariables());
    EXPECT_TRUE(PlotRecorder(2).WantsCutsInOriginalVariables());
    const PlotData none = SolveSample("gomory1_three.tsk", 1);
    EXPECT_FALSE(none.recorded);
}

}  // namespace
}  // namespace ilp::plot
