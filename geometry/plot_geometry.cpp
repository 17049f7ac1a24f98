/*
 * Turns a recorded two-variable solve into plain geometry for a picture. Half-plane tests use a
 * rounding allowance that scales with the size of their terms. The relaxation's corners come from
 * meeting pairs of boundary lines, and regions come from clipping the view's rectangle one
 * half-plane at a time. PlotRecorder receives the solve's steps as an observer and fills PlotData;
 * each callback does nothing unless the problem has exactly two variables. BuildScene then reads
 * that PlotData for one step, recomputing everything from scratch, so any step can be asked for in
 * any order.
 */
#include "geometry/plot_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ilp::plot {
namespace {

// Rounding allowance of the inequality tests, relative to the size of their terms.
constexpr double kRelative = 1e-9;
// Points beyond this are no use to a picture.
constexpr double kFar = 1e9;

// Positive when p violates h, zero on its line, negative inside.
double Slack(const HalfPlane& h, Point p) { return h.a1 * p.x1 + h.a2 * p.x2 - h.b; }

// The largest magnitude among b and the two products, never below 1. For 6x1 + 4x2 <= 24 at (3,
// 1.5) the terms are 24, 18 and 6, so the allowance in Satisfies is 24·1e-9.
double Scale(const HalfPlane& h, Point p) {
    return std::max({1.0, std::fabs(h.b), std::fabs(h.a1 * p.x1), std::fabs(h.a2 * p.x2)});
}

// The floor of 1 turns the relative test into an absolute one near zero.
bool Near(double a, double b) { return std::fabs(a - b) <= kRelative * std::max({1.0, std::fabs(a), std::fabs(b)}); }
bool Near(Point p, Point q) { return Near(p.x1, q.x1) && Near(p.x2, q.x2); }

bool Finite(Point p) {
    return std::isfinite(p.x1) && std::isfinite(p.x2) && std::fabs(p.x1) <= kFar &&
           std::fabs(p.x2) <= kFar;
}

// Drops repeated corners, the last against the first included.
Polygon WithoutRepeats(Polygon p) {
    // First drops consecutive near-duplicates, then pops closing corners that equal the first. The
    // while stops at one corner, so a region shrunk to a point keeps it.
    Polygon out;
    for (const Point& q : p)
        if (out.empty() || !Near(out.back(), q)) out.push_back(q);
    while (out.size() > 1 && Near(out.front(), out.back())) out.pop_back();
    return out;
}

// x >= 0 as half-planes, then the given ones.
std::vector<HalfPlane> WithAxes(std::span<const HalfPlane> constraints) {
    // The axes come first as −x1 <= 0 and −x2 <= 0. Corners and BuildScene rely on this list
    // holding them.
    std::vector<HalfPlane> all{{-1, 0, 0}, {0, -1, 0}};
    all.insert(all.end(), constraints.begin(), constraints.end());
    return all;
}

bool SatisfiesAll(std::span<const HalfPlane> all, Point p) {
    return std::all_of(all.begin(), all.end(), [&](const HalfPlane& h) { return Satisfies(h, p); });
}

// Where the boundary lines of g and h meet, if they are not parallel.
std::optional<Point> Meet(const HalfPlane& g, const HalfPlane& h) {
    // Cramer's rule, with det judged against the product of the normals' lengths. A zero normal,
    // or lines parallel to within 1e-12, gives no point. Example: (6, 4, 24) and (1, 2, 6) give
    // det 8 and the point ((48 − 24)/8, (36 − 24)/8) = (3, 1.5).
    const double det = g.a1 * h.a2 - g.a2 * h.a1;
    const double size = std::hypot(g.a1, g.a2) * std::hypot(h.a1, h.a2);
    if (size == 0 || std::fabs(det) <= 1e-12 * size) return std::nullopt;
    const Point p{(g.b * h.a2 - g.a2 * h.b) / det, (g.a1 * h.b - g.b * h.a1) / det};
    if (!std::isfinite(p.x1) || !std::isfinite(p.x2)) return std::nullopt;
    return p;
}

// The shoelace sum, signed: positive for counter-clockwise corners. BuildScene only asks whether
// its magnitude is above zero.
double Area(const Polygon& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += a.x1 * b.x2 - b.x1 * a.x2;
    }
    return twice / 2;
}

}  // namespace

// The allowance is taken at p itself, so points a rounding error past the line count as on it.
bool Satisfies(const HalfPlane& h, Point p) { return Slack(h, p) <= kRelative * Scale(h, p); }

Polygon Rectangle(const View& v) {
    return {{v.x1min, v.x2min}, {v.x1max, v.x2min}, {v.x1max, v.x2max}, {v.x1min, v.x2max}};
}

Polygon Clip(const Polygon& polygon, const HalfPlane& h) {
    if (polygon.empty()) return {};
    // With a1 = a2 = 0 the test is 0 <= b at any point, so the polygon is kept whole or dropped.
    if (h.a1 == 0 && h.a2 == 0) return Satisfies(h, {}) ? polygon : Polygon{};
    Polygon out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % n];
        // Each inside corner is kept, and a crossing point is inserted wherever an edge changes
        // side.
        const bool pin = Satisfies(h, p);
        const bool qin = Satisfies(h, q);
        if (pin) out.push_back(p);
        if (pin != qin) {
            const double dp = Slack(h, p);
            const double dq = Slack(h, q);
            // t is where the slack, linear along the edge, reaches zero. The dp == dq guard covers
            // edges that the allowance splits although their slacks are equal. Example: cut x1 +
            // x2 <= 4 on the edge (3, 1.5)→(0, 3) gives dp = 0.5, dq = −1, t = 1/3, point (2, 2).
            double t = dp == dq ? 0.5 : dp / (dp - dq);
            // Rounding can push t slightly outside [0, 1], and clamping keeps the new corner on
            // the edge.
            t = std::clamp(t, 0.0, 1.0);
            out.push_back({p.x1 + t * (q.x1 - p.x1), p.x2 + t * (q.x2 - p.x2)});
        }
    }
    // A crossing that lands on a kept corner would otherwise appear twice.
    return WithoutRepeats(std::move(out));
}

Polygon ClipOutside(const Polygon& polygon, const HalfPlane& h) {
    // Negating all three coefficients flips the inequality to a·x >= b. Points on the line belong
    // to both pieces.
    return Clip(polygon, HalfPlane{-h.a1, -h.a2, -h.b});
}

Polygon Corners(std::span<const HalfPlane> constraints) {
    const std::vector<HalfPlane> all = WithAxes(constraints);
    Polygon corners;
    // Every pair of lines is tried, axes included, keeping only meeting points that satisfy all
    // lines within the allowance. Near-equal points are merged, since three lines through one
    // corner yield it more than once.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const std::optional<Point> p = Meet(all[i], all[j]);
            if (!p || !SatisfiesAll(all, *p)) continue;
            if (std::none_of(corners.begin(), corners.end(), [&](Point q) { return Near(q, *p); }))
                corners.push_back(*p);
        }
    }
    // One or two corners are a point or a segment and need no ordering.
    if (corners.size() < 3) return corners;
    // Counter-clockwise about the centre; every corner of a convex region is a vertex of its hull.
    Point c;
    for (const Point& p : corners) {
        c.x1 += p.x1 / static_cast<double>(corners.size());
        c.x2 += p.x2 / static_cast<double>(corners.size());
    }
    // For a convex region the centroid lies inside, so sorting by atan2 about it gives
    // counter-clockwise order starting from the angle nearest −π.
    std::sort(corners.begin(), corners.end(), [&](Point a, Point b) {
        return std::atan2(a.x2 - c.x2, a.x1 - c.x1) < std::atan2(b.x2 - c.x2, b.x1 - c.x1);
    });
    return corners;
}

std::vector<Point> Rays(std::span<const HalfPlane> constraints) {
    // Candidates are the axis directions and both directions along each constraint's line. An
    // unbounded edge of the region must run along one of these.
    std::vector<Point> candidates{{1, 0}, {0, 1}};
    for (const HalfPlane& h : constraints) {
        const double length = std::hypot(h.a1, h.a2);
        // A zero, NaN or infinite normal gives no direction, and the negated test catches NaN.
        if (!(length > 0) || !std::isfinite(length)) continue;
        candidates.push_back({h.a2 / length, -h.a1 / length});
        candidates.push_back({-h.a2 / length, h.a1 / length});
    }
    std::vector<Point> rays;
    for (Point d : candidates) {
        // A direction with a negative part would leave x >= 0. Parts down to −1e-12 are rounding
        // and are set to zero.
        if (d.x1 < -1e-12 || d.x2 < -1e-12) continue;
        d.x1 = std::max(d.x1, 0.0);
        d.x2 = std::max(d.x2, 0.0);
        // A ray may not raise any left-hand side beyond the allowance. Example: for the strip −x1
        // + x2 <= 1, x1 − x2 <= 1, (1, 0) raises the second by 1 and fails, while (√0.5, √0.5)
        // raises neither.
        const bool along = std::all_of(constraints.begin(), constraints.end(), [&](const HalfPlane& h) {
            return h.a1 * d.x1 + h.a2 * d.x2 <= kRelative * std::hypot(h.a1, h.a2);
        });
        if (along && std::none_of(rays.begin(), rays.end(), [&](Point r) { return Near(r, d); }))
            rays.push_back(d);
    }
    return rays;
}

std::optional<std::pair<Point, Point>> Chord(const HalfPlane& h, const View& v) {
    const double length2 = h.a1 * h.a1 + h.a2 * h.a2;
    if (!(length2 > 0) || !std::isfinite(length2)) return std::nullopt;
    // p0 is the foot of the perpendicular from the origin to the line, and d runs along the line.
    // The pair [lo, hi] is narrowed axis by axis to the parameters inside the view.
    const Point p0{h.a1 * h.b / length2, h.a2 * h.b / length2};
    const Point d{-h.a2, h.a1};
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    const auto limit = [&](double start, double step, double min, double max) {
        if (step == 0) {
            // A line parallel to this axis lies inside the band everywhere or nowhere. In the
            // second case an empty interval is forced.
            if (start < min || start > max) lo = 1, hi = 0;
            return;
        }
        double t1 = (min - start) / step;
        double t2 = (max - start) / step;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
    };
    limit(p0.x1, d.x1, v.x1min, v.x1max);
    limit(p0.x2, d.x2, v.x2min, v.x2max);
    // Example: x1 + x2 = 4 in the view 0..5 has p0 = (2, 2) and d = (−1, 1). The axes allow t in
    // [−3, 2] and [−2, 3], so t runs from −2 to 2, giving the chord (4, 0)–(0, 4). The negated
    // test also rejects NaN.
    if (!(lo <= hi)) return std::nullopt;
    return std::pair{Point{p0.x1 + lo * d.x1, p0.x2 + lo * d.x2},
                     Point{p0.x1 + hi * d.x1, p0.x2 + hi * d.x2}};
}

View ChooseView(std::span<const Point> points, std::span<const Point> rays) {
    // Non-finite or far points are skipped, so one bad value cannot blow up the view.
    Point lo, hi;  // the origin is always in view
    const auto take = [&](Point p) {
        if (!Finite(p)) return;
        lo = {std::min(lo.x1, p.x1), std::min(lo.x2, p.x2)};
        hi = {std::max(hi.x1, p.x1), std::max(hi.x2, p.x2)};
    };
    for (const Point& p : points) take(p);
    if (!rays.empty()) {
        // The size is measured from the points alone, before the rays widen the bounds.
        const double size = std::max({hi.x1 - lo.x1, hi.x2 - lo.x2, 1.0});
        const double stretch = 0.5 * size + 2;
        std::vector<Point> from(points.begin(), points.end());
        // The origin is added so that rays are drawn from it too.
        from.push_back({});
        for (const Point& d : rays)
            for (const Point& p : from)
                if (Finite(p)) take({p.x1 + stretch * d.x1, p.x2 + stretch * d.x2});
    }
    const double size = std::max({hi.x1 - lo.x1, hi.x2 - lo.x2, 1.0});
    // Example: corners spanning 5 by 3 with rays (1, 0) and (0, 1) get a stretch of 4.5. Bounds
    // reach 9.5 and 7.5, size 9.5, margin 0.76, and the view rounds out to −1..11 by −1..9.
    const double margin = std::max(0.5, 0.08 * size);
    return View{std::floor(lo.x1 - margin), std::ceil(hi.x1 + margin), std::floor(lo.x2 - margin),
                std::ceil(hi.x2 + margin)};
}

double IntegerPointCount(const View& v) {
    // Counted in double so that huge views give a number rather than an integer overflow. A view
    // holding no whole column or row gives 0.
    const double first1 = std::ceil(v.x1min), last1 = std::floor(v.x1max);
    const double first2 = std::ceil(v.x2min), last2 = std::floor(v.x2max);
    if (!(first1 <= last1) || !(first2 <= last2)) return 0;
    return (last1 - first1 + 1) * (last2 - first2 + 1);
}

std::vector<Point> IntegerPoints(const View& v, std::size_t limit) {
    const double count = IntegerPointCount(v);
    // Returns nothing when the count is zero or NaN, or above the limit; the negated tests fail
    // for NaN. The count also fixes the reserve below.
    if (!(count > 0) || !(count <= static_cast<double>(limit))) return {};
    const double first1 = std::ceil(v.x1min), last1 = std::floor(v.x1max);
    const double first2 = std::ceil(v.x2min), last2 = std::floor(v.x2max);
    std::vector<Point> out;
    out.reserve(static_cast<std::size_t>(count));
    // Rows are x2 from the bottom, with x1 running left to right within each row.
    for (double x2 = first2; x2 <= last2; ++x2)
        for (double x1 = first1; x1 <= last1; ++x1) out.push_back({x1, x2});
    return out;
}

std::string NumberText(double value, char separator) {
    // NaN is the only value unequal to itself.
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "∞" : "−∞");
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.4g", value);
    std::string text = buffer.data();
    // A negative value too small to show prints as "-0", and is written as 0.
    if (text == "-0") text = "0";
    std::string out;
    for (const char ch : text) {
        // Every '-' in the printed text, the exponent's sign included, becomes the typographic
        // minus. Only the decimal point is replaced by the separator.
        if (ch == '-')
            out += "−";
        else if (ch == '.')
            out += separator;
        else
            out += ch;
    }
    return out;
}

std::string InequalityText(const HalfPlane& h, char separator) {
    std::string out;
    // A coefficient that is rounding noise beside the others is left out.
    const double scale = std::max({std::fabs(h.a1), std::fabs(h.a2), std::fabs(h.b)});
    const std::pair<double, const char*> terms[] = {{h.a1, "x1"}, {h.a2, "x2"}};
    for (const auto& [a, name] : terms) {
        const std::string size = NumberText(std::fabs(a), separator);
        // A term is dropped when it prints as 0 or is 1e-12 of the largest magnitude or less.
        // Example: (1, 1e-17, 2) has scale 2, so 1e-17 goes and the text is "x1 ≤ 2".
        if (size == "0" || std::fabs(a) <= 1e-12 * scale) continue;
        const bool negative = a < 0;
        if (out.empty())
            out += negative ? "−" : "";
        else
            out += negative ? " − " : " + ";
        // A unit coefficient shows only its sign and name.
        if (size != "1") out += size;
        out += name;
    }
    // With both terms gone the left side reads 0, as in "0 ≤ −1".
    if (out.empty()) out = "0";
    return out + " ≤ " + NumberText(h.b, separator);
}

// ---- the recorder ----------------------------------------------------------------------------

void PlotRecorder::OnOpening(const OpeningStep& step) {
    // For solves not of two variables every callback returns here, so recorded stays false.
    if (!wanted_) return;
    data_.recorded = true;
    data_.method = step.method;
    data_.maximise = step.maximise;
    // −1 marks an unknown count, which OnInitialTable replaces with all of its rows.
    data_.entered = step.problem != nullptr ? step.problem->m0 : -1;
}

void PlotRecorder::OnInitialTable(const TableView& table) {
    if (!wanted_ || table.n != 2) return;
    // Row 0 is the maximised x0 = T00 - T01·x1 - T02·x2: it grows along (-T01, -T02).
    data_.improving = {-table.At(0, 1), -table.At(0, 2)};
    // A constraint row is its slack b - a·x: T[i][0] = b, T[i][j] = a_j.
    data_.constraints.clear();
    // The first n + 1 rows are skipped, so constraint rows start at row 3.
    for (std::int32_t i = table.n + 1; i < table.rows; ++i)
        data_.constraints.push_back({table.At(i, 1), table.At(i, 2), table.At(i, 0)});
    if (data_.entered < 0) data_.entered = static_cast<std::int32_t>(data_.constraints.size());
}

void PlotRecorder::OnBoundingRow(const BoundingRowStep& step) {
    if (!wanted_ || step.table.n != 2) return;
    data_.bounding = HalfPlane{1, 1, step.bound};
}

void PlotRecorder::OnCut(const CutStep& step) {
    // Only a cut given in the original two variables can be drawn. Its point before is read from
    // column 0 of table rows 1 and 2.
    if (!wanted_ || step.original == nullptr || step.original->a.size() != 2) return;
    data_.cuts.push_back({step.pass,
                          {step.original->a[0], step.original->a[1], step.original->b},
                          {step.table.At(1, 0), step.table.At(2, 0)}});
}

void PlotRecorder::OnUnsolvable(const UnsolvableStep& step) {
    // Only the first unsolvable step is kept.
    if (!wanted_ || data_.unsolvable) return;
    data_.unsolvable = true;
    data_.reason = step.reason;
}

void PlotRecorder::OnClosing(const ClosingStep& step) {
    if (!wanted_) return;
    data_.closed = true;
    data_.status = step.status;
    data_.end = step.end;
    data_.limit = step.limit;
    data_.value = step.value;
    // last is kept only when the closing step holds exactly two values.
    if (step.x.size() == 2) data_.last = {step.x[0], step.x[1]};
}

// ---- one step --------------------------------------------------------------------------------

Scene BuildScene(const PlotData& data, int step, char separator) {
    Scene scene;
    const int cuts = static_cast<int>(data.cuts.size());
    scene.cutCount = cuts;
    scene.separator = separator;
    // Out-of-range steps clamp to the nearest picture; for example −3 gives the picture before the
    // cuts.
    scene.step = std::clamp(step, 0, cuts + 1);
    scene.kind = scene.step == 0           ? StepKind::BeforeCuts
                 : scene.step == cuts + 1 ? StepKind::Final
                                          : StepKind::Cut;
    scene.improving = data.improving;

    // The relaxation: the constraint rows and the bounding row.
    std::vector<HalfPlane> base = data.constraints;
    // The bounding row belongs to the relaxation that every step starts from.
    if (data.bounding) base.push_back(*data.bounding);
    const Polygon corners = Corners(base);
    scene.regionEmpty = corners.empty();
    // Rays of an empty region would mean nothing, so they are not computed.
    const std::vector<Point> rays = scene.regionEmpty ? std::vector<Point>{} : Rays(base);
    scene.regionUnbounded = !rays.empty();

    // The view: the same for every step.
    std::vector<Point> interest(corners.begin(), corners.end());
    // Every cut's point and the answer are framed whatever the step, so the view is the same for
    // every step.
    for (const auto& cut : data.cuts) interest.push_back(cut.before);
    const bool finished = data.closed && data.status == SolveStatus::Finished;
    if (finished) interest.push_back(data.last);
    // An empty region has no corners, so the lines' meeting points frame the picture instead.
    if (scene.regionEmpty) {
        // Nothing to frame but the lines: where they cross each other and the axes.
        const std::vector<HalfPlane> all = WithAxes(base);
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                if (const auto p = Meet(all[i], all[j])) interest.push_back(*p);
    }
    scene.view = ChooseView(interest, rays);

    // The region of this step: the relaxation and the cuts before it.
    const int applied = scene.kind == StepKind::Final ? cuts : std::max(scene.step - 1, 0);
    std::vector<HalfPlane> region = WithAxes(base);
    for (int k = 0; k < applied; ++k) region.push_back(data.cuts[static_cast<std::size_t>(k)].h);
    Polygon polygon = Rectangle(scene.view);
    // Clipping the view's rectangle also covers unbounded regions, which become finite polygons.
    for (const HalfPlane& h : region) polygon = Clip(polygon, h);
    scene.region = polygon;
    if (scene.kind == StepKind::Cut) {
        const HalfPlane& cut = data.cuts[static_cast<std::size_t>(scene.step - 1)].h;
        scene.removed = ClipOutside(scene.region, cut);
        // A point or segment has zero area and so counts as removing nothing.
        scene.removesNothingInView = !(std::fabs(Area(scene.removed)) > 0);
    }

    // The lines.
    const auto line = [&](LineKind kind, int number, const HalfPlane& h) {
        scene.lines.push_back({kind, number, h, InequalityText(h, separator), Chord(h, scene.view)});
    };
    for (std::size_t i = 0; i < data.constraints.size(); ++i) {
        // Rows below the entered count are the problem's own constraints. Any later ones are value
        // bounds.
        const bool entered = static_cast<std::int32_t>(i) < data.entered;
        line(entered ? LineKind::Constraint : LineKind::ValueBound, static_cast<int>(i) + 1,
             data.constraints[i]);
    }
    // The bounding row gets number 0.
    if (data.bounding) line(LineKind::Bounding, 0, *data.bounding);
    for (int k = 0; k < applied; ++k)
        line(LineKind::Cut, data.cuts[static_cast<std::size_t>(k)].number,
             data.cuts[static_cast<std::size_t>(k)].h);
    // The current cut is pushed last, and the scene's readers take it as lines.back().
    if (scene.kind == StepKind::Cut) {
        const auto& cut = data.cuts[static_cast<std::size_t>(scene.step - 1)];
        line(LineKind::CurrentCut, cut.number, cut.h);
    }

    // The integer points, filled where the region of this step holds them.
    for (const Point& p : IntegerPoints(scene.view, kIntegerPointLimit))
        scene.integerPoints.push_back({p, SatisfiesAll(region, p)});
    // An empty list over a positive count means IntegerPoints refused it for passing the limit.
    scene.tooManyIntegerPoints =
        scene.integerPoints.empty() && IntegerPointCount(scene.view) > 0;

    // The points and the objective's level line.
    if (scene.kind == StepKind::BeforeCuts) {
        // Before the cuts, the table's point is the first cut's point, or the answer when the
        // solve finished without cuts.
        if (cuts > 0)
            scene.tablePoint = data.cuts.front().before;
        else if (finished)
            scene.tablePoint = data.last;
    } else if (scene.kind == StepKind::Cut) {
        scene.tablePoint = data.cuts[static_cast<std::size_t>(scene.step - 1)].before;
    } else if (finished) {
        scene.answer = data.last;
    }
    // The answer takes precedence over the table's point.
    const std::optional<Point> through = scene.answer ? scene.answer : scene.tablePoint;
    if (through && Finite(*through)) {
        // The level line is c·x = c·through, drawn across the view.
        const HalfPlane level{data.improving.x1, data.improving.x2,
                              data.improving.x1 * through->x1 + data.improving.x2 * through->x2};
        scene.levelLine = Chord(level, scene.view);
    }
    return scene;
}

}  // namespace ilp::plot
