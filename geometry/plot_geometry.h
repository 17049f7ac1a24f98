// The picture of a two-variable solve, as geometry: the relaxation's region {x >= 0, A.x <= b}
// as a convex polygon, what each cut takes off it, the integer points in view and the view's
// bounds. PlotRecorder is the observer that keeps what the picture needs from the steps of a
// solve; BuildScene turns that into what one step of the picture shows. Everything here is plain
// numbers: the window's plot widget and the plot command only paint a Scene.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "algorithm/methods.h"
#include "algorithm/problem.h"
#include "algorithm/steps.h"

namespace ilp::plot {

struct Point {
    double x1 = 0;
    double x2 = 0;
    bool operator==(const Point&) const = default;
};

/// The half-plane a1·x1 + a2·x2 <= b.
struct HalfPlane {
    double a1 = 0;
    double a2 = 0;
    double b = 0;
};

/// A convex polygon, corners in counter-clockwise order without repeats. A region cut down to a
/// segment or a single point keeps two or one corners; an empty region has none.
using Polygon = std::vector<Point>;

/// The rectangle of the plane a picture shows.
struct View {
    double x1min = 0, x1max = 1, x2min = 0, x2max = 1;
};

/// Whether p satisfies h, up to a rounding allowance relative to the size of the terms.
bool Satisfies(const HalfPlane& h, Point p);

/// The view's rectangle as a polygon.
Polygon Rectangle(const View& view);

/// The part of the convex polygon `polygon` that satisfies h (one Sutherland–Hodgman step).
Polygon Clip(const Polygon& polygon, const HalfPlane& h);
/// The part that violates h: the closure of its complement, a·x >= b.
Polygon ClipOutside(const Polygon& polygon, const HalfPlane& h);

/// The corners of the region {x1 >= 0, x2 >= 0, every h}: the points where two of its boundary
/// lines meet and every inequality holds, counter-clockwise. Empty for an empty region (and for
/// a region with no corner at all, which x >= 0 rules out unless the region is empty).
Polygon Corners(std::span<const HalfPlane> constraints);

/// The directions (unit vectors) of the region's unbounded edges, none for a bounded region.
/// Only meaningful for a region that is not empty.
std::vector<Point> Rays(std::span<const HalfPlane> constraints);

/// The segment of the line a1·x1 + a2·x2 = b inside the view; none when the line misses it or
/// has no direction (a1 = a2 = 0).
std::optional<std::pair<Point, Point>> Chord(const HalfPlane& h, const View& view);

/// A view holding the origin, every point and, along every ray, a stretch beyond the points;
/// with a margin, its bounds rounded outward to whole numbers. Points that are not finite or
/// beyond ±1e9 are left out.
View ChooseView(std::span<const Point> points, std::span<const Point> rays);

/// How many integer points the view holds.
double IntegerPointCount(const View& view);
/// The integer points of the view, row after row from the bottom left; none when there would be
/// more than `limit`.
std::vector<Point> IntegerPoints(const View& view, std::size_t limit);

/// "a1·x1 + a2·x2 ≤ b" as a learner writes it: "6x1 + 4x2 ≤ 24", "−x1 ≤ −3", "x2 ≤ 1.5";
/// numbers with up to four significant digits and `separator` as the decimal separator; a
/// coefficient 0 is left out.
std::string InequalityText(const HalfPlane& h, char separator);
/// A number as InequalityText writes it.
std::string NumberText(double value, char separator);

// ---- the recorded solve ----------------------------------------------------------------------

/// What the picture needs from a solve of a two-variable problem.
struct PlotData {
    bool recorded = false;  ///< a two-variable solve ran (the opening step came)
    const MethodInfo* method = nullptr;
    bool maximise = true;
    /// The direction in which the entered objective improves (c for max, −c for min).
    Point improving;
    /// The constraint rows of the initial table: the entered ones, then (Dalton and Llewellyn)
    /// the value bounds.
    std::vector<HalfPlane> constraints;
    std::int32_t entered = 0;  ///< how many of them were entered
    std::optional<HalfPlane> bounding;  ///< the bounding row x1 + x2 <= M, when one was added
    struct Cut {
        int number = 0;
        HalfPlane h;    ///< the cut in x1, x2
        Point before;   ///< the table's point before the cut (the relaxation's optimum)
    };
    std::vector<Cut> cuts;
    bool closed = false;  ///< the closing step came
    SolveStatus status = SolveStatus::NotRun;
    SolveEnd end = SolveEnd::Running;
    bool unsolvable = false;
    UnsolvableReason reason = UnsolvableReason::NoFeasiblePoint;
    int limit = 0;     ///< the pass or pivot limit that ended an unfinished solve
    Point last;        ///< x1, x2 of the final table
    double value = 0;  ///< the objective's value there
};

/// The observer that fills PlotData. It asks for the cuts in the original variables only for a
/// problem of two variables, so other solves pay nothing.
class PlotRecorder : public SolveObserver {
public:
    explicit PlotRecorder(std::int32_t variables) : wanted_(variables == 2) {}

    const PlotData& data() const { return data_; }
    PlotData take() { return std::move(data_); }

    void OnOpening(const OpeningStep& step) override;
    void OnInitialTable(const TableView& table) override;
    void OnBoundingRow(const BoundingRowStep& step) override;
    void OnCut(const CutStep& step) override;
    void OnUnsolvable(const UnsolvableStep& step) override;
    void OnClosing(const ClosingStep& step) override;
    bool WantsCutsInOriginalVariables() const override { return wanted_; }

private:
    bool wanted_;
    PlotData data_;
};

// ---- one step of the picture -----------------------------------------------------------------

enum class LineKind { Constraint, ValueBound, Bounding, Cut, CurrentCut };

struct SceneLine {
    LineKind kind = LineKind::Constraint;
    int number = 0;  ///< the cut's number, the constraint's row (from 1)
    HalfPlane h;
    std::string text;  ///< its inequality
    std::optional<std::pair<Point, Point>> chord;  ///< its segment in the view, if any
};

struct ScenePoint {
    Point p;
    bool inside = false;  ///< in the region this step shows
};

enum class StepKind { BeforeCuts, Cut, Final };

struct Scene {
    View view;
    StepKind kind = StepKind::BeforeCuts;
    int step = 0;       ///< 0 before the cuts, k for cut k, cuts + 1 for the final picture
    int cutCount = 0;
    char separator = '.';  ///< the decimal separator of the picture's numbers
    Polygon region;     ///< the region this step shows (after the cuts before it), in the view
    Polygon removed;    ///< the part of it the current cut takes off, in the view
    bool regionEmpty = false;      ///< the relaxation has no point at all
    bool regionUnbounded = false;  ///< the relaxation's region is unbounded
    bool removesNothingInView = false;  ///< the current cut takes off nothing of the view
    std::vector<SceneLine> lines;  ///< constraints, value bounds, the bounding row, cuts so far
    std::vector<ScenePoint> integerPoints;
    bool tooManyIntegerPoints = false;
    std::optional<Point> tablePoint;  ///< the table's point this step starts from
    std::optional<Point> answer;      ///< the final answer (final step of a finished solve)
    Point improving;                  ///< the objective's improving direction
    std::optional<std::pair<Point, Point>> levelLine;  ///< c·x = value through tablePoint/answer
};

/// The number of steps of the picture: before the cuts, each cut, the final picture.
inline int StepCount(const PlotData& data) { return static_cast<int>(data.cuts.size()) + 2; }

/// Most integer points a picture draws.
inline constexpr std::size_t kIntegerPointLimit = 2500;

/// What step `step` (clamped to 0..StepCount-1) shows. The view is the same for every step.
Scene BuildScene(const PlotData& data, int step, char separator);

}  // namespace ilp::plot
