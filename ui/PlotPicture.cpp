/*
 * Paints one step's scene with a QPainter onto any area. The tab's canvas, an SVG generator and a
 * PNG image all go through PaintScene, so every output gets the same drawing. LayoutFor splits the
 * area into a title strip, a plot plane with margins for the tick labels, and a legend column;
 * PlotLayout::map turns problem coordinates into pixels inside that plane. PaintScene draws in a
 * fixed order: the caption and the ticks first, then, clipped to the plane, the region, the
 * cut-off part, the axes, lines, marks, tags and notes, and finally the frame and the legend
 * outside the clip. StepCaption and NoPictureText build the texts, and SavePicture renders into
 * memory before writing the file in one go.
 */
#include "ui/PlotPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

#include "problem_file/problem_file.h"
#include "ui/PlotTexts.h"

namespace ilp::ui {

using texts::Tr;
namespace c = plot_colours;

namespace {

// Pixel sizes of the title strip and of the margins left of and below the plane, where the tick
// labels go; LayoutFor uses them.
constexpr double kTitleHeight = 22;
constexpr double kLeftMargin = 40;
constexpr double kBottomMargin = 24;

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Coordinates are joined by a semicolon, so they stay apart even when the decimal separator is a
// comma.
QString PointText(plot::Point p, char separator) {
    return QStringLiteral("(%1; %2)")
        .arg(Text(plot::NumberText(p.x1, separator)), Text(plot::NumberText(p.x2, separator)));
}

// A step of 1, 2 or 5 times a power of ten, near span / 8.
double TickStep(double span) {
    // The 1e-9 floor keeps log10 defined for a zero span. Example: span 30 gives rough 3.75 and
    // power 1, and 5 is the first multiple reaching it. Span 7 gives rough 0.875 and power 0.1;
    // none of 0.1, 0.2 and 0.5 reaches it, so 1.0 is returned.
    const double rough = std::max(span / 8, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

QPolygonF Mapped(const PlotLayout& layout, const plot::Polygon& polygon) {
    QPolygonF out;
    for (const plot::Point& p : polygon) out << layout.map(p);
    return out;
}

void FillRegion(QPainter& painter, const PlotLayout& layout, const plot::Polygon& polygon,
                const QColor& fill, const QColor& edge) {
    // An empty region or cut-off part draws nothing.
    if (polygon.empty()) return;
    const QPolygonF shape = Mapped(layout, polygon);
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(fill);
    // Polygons from the core may be degenerate. Three or more vertices are filled, two become a
    // segment and one becomes a 3-pixel dot.
    if (shape.size() >= 3)
        painter.drawPolygon(shape);
    else if (shape.size() == 2)
        painter.drawLine(shape[0], shape[1]);
    else
        painter.drawEllipse(shape[0], 3, 3);
    // The brush is cleared so that later outlines are not filled.
    painter.setBrush(Qt::NoBrush);
}

struct LineStyle {
    QPen pen;
    QString tag;
};

LineStyle StyleOf(const plot::SceneLine& line) {
    // Constraints and value bounds share a colour and differ only in the dash. Bounding lines are
    // tagged M. Earlier cuts and the current cut both carry the translated cut tag with their
    // number, the current one thicker and in its own colour. A kind outside the switch gets a
    // default pen and an empty tag.
    switch (line.kind) {
        case plot::LineKind::Constraint:
            return {QPen(c::kConstraint, 1.2), QStringLiteral("(%1)").arg(line.number)};
        case plot::LineKind::ValueBound:
            return {QPen(c::kConstraint, 1.2, Qt::DashLine), QStringLiteral("(%1)").arg(line.number)};
        case plot::LineKind::Bounding:
            return {QPen(c::kBounding, 1.6, Qt::DashDotLine), QStringLiteral("M")};
        case plot::LineKind::Cut:
            return {QPen(c::kCut, 2.0), Tr(texts::kCutTag).arg(line.number)};
        case plot::LineKind::CurrentCut:
            return {QPen(c::kCurrentCut, 3.0), Tr(texts::kCutTag).arg(line.number)};
    }
    return {};
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    painter.setPen(QPen(colour, 2));
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // A zero or NaN length gets no head, because the unit vector would need a division by it.
    if (!(length > 0)) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    // The head is a triangle with its tip at `to`, reaching 9 px back along the shaft and 4.5 px
    // to each side; n is perpendicular to u.
    head << to << to - 9 * u + 4.5 * n << to - 9 * u - 4.5 * n;
    painter.setBrush(colour);
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);
}

void DrawAxesAndTicks(QPainter& painter, const PlotLayout& layout, char separator) {
    const plot::View& v = layout.view;
    const QRectF& r = layout.plot;
    QFont small = painter.font();
    small.setPixelSize(10);
    painter.setFont(small);
    const QFontMetricsF metrics(small);
    // Tick values start at the first multiple of step not below min and run up to max. A tolerance
    // of a billionth of a step keeps rounding from losing the last tick, and values that close to
    // zero print as 0 rather than as a tiny or negative remainder. Example: min -0.3 and max 2
    // give step 0.5, and ceil(-0.6) times 0.5 is -0.0, printed as 0, followed by 0.5 through 2.
    const auto ticks = [&](double min, double max, auto&& draw) {
        const double step = TickStep(max - min);
        for (double t = std::ceil(min / step) * step; t <= max + step * 1e-9; t += step)
            draw(std::fabs(t) < step * 1e-9 ? 0.0 : t);
    };
    // Each x1 tick draws a light vertical grid line across the plane, a 4-px mark below it and its
    // label centred under the mark.
    ticks(v.x1min, v.x1max, [&](double t) {
        const QPointF p = layout.map({t, v.x2min});
        painter.setPen(QPen(QColor(232, 232, 232), 1));
        painter.drawLine(QPointF(p.x(), r.top()), QPointF(p.x(), r.bottom()));
        painter.setPen(QPen(c::kPoint, 1));
        painter.drawLine(QPointF(p.x(), r.bottom()), QPointF(p.x(), r.bottom() + 4));
        const QString label = Text(plot::NumberText(t, separator));
        painter.drawText(QRectF(p.x() - 30, r.bottom() + 5, 60, 14), Qt::AlignHCenter | Qt::AlignTop, label);
    });
    // The x2 ticks mirror this with a horizontal grid line, a mark left of the plane and a
    // right-aligned label in the 40-px left margin.
    ticks(v.x2min, v.x2max, [&](double t) {
        const QPointF p = layout.map({v.x1min, t});
        painter.setPen(QPen(QColor(232, 232, 232), 1));
        painter.drawLine(QPointF(r.left(), p.y()), QPointF(r.right(), p.y()));
        painter.setPen(QPen(c::kPoint, 1));
        painter.drawLine(QPointF(r.left() - 4, p.y()), QPointF(r.left(), p.y()));
        const QString label = Text(plot::NumberText(t, separator));
        painter.drawText(QRectF(r.left() - 40, p.y() - 7, 34, 14), Qt::AlignRight | Qt::AlignVCenter, label);
    });
}

void DrawAxes(QPainter& painter, const PlotLayout& layout) {
    const plot::View& v = layout.view;
    painter.setPen(QPen(Qt::black, 1.3));
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setItalic(true);
    painter.setFont(font);
    // An axis is drawn only when zero lies in the view's range of the other coordinate. It runs
    // across the whole view, with its name near the arrow tip.
    if (v.x2min <= 0 && 0 <= v.x2max) {
        const QPointF a = layout.map({v.x1min, 0});
        const QPointF b = layout.map({v.x1max, 0});
        DrawArrow(painter, a, b, Qt::black);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(b.x() - 24, b.y() - 20, 22, 16), Qt::AlignRight, QStringLiteral("x1"));
    }
    if (v.x1min <= 0 && 0 <= v.x1max) {
        const QPointF a = layout.map({0, v.x2min});
        const QPointF b = layout.map({0, v.x2max});
        DrawArrow(painter, a, b, Qt::black);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(b.x() + 6, b.y(), 24, 16), Qt::AlignLeft, QStringLiteral("x2"));
    }
    font.setItalic(false);
    painter.setFont(font);
}

// The tag of a line near the end of its chord that lies higher (or further right), kept inside
// the plane and, where the chord leaves room, clear of the tags already placed.
void DrawTag(QPainter& painter, const PlotLayout& layout, const plot::SceneLine& line,
             const LineStyle& style, std::vector<QRectF>& placed) {
    // A line with no chord in view has no tag.
    if (!line.chord) return;
    QPointF a = layout.map(line.chord->first);
    QPointF b = layout.map(line.chord->second);
    // After the swap, b is the end that is higher on screen, or the right end of a horizontal
    // chord. Tag positions are measured from b toward a.
    if (b.y() > a.y() || (b.y() == a.y() && b.x() < a.x())) std::swap(a, b);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(line.kind == plot::LineKind::CurrentCut);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF& r = layout.plot;
    // Builds a box for the tag at fraction `along` of the way from b to a. The box is shifted
    // right so its left edge sits 3 px past the point, then clamped to one pixel inside the plane.
    const auto boxAt = [&](double along) {
        QRectF box(0, 0, metrics.horizontalAdvance(style.tag) + 6, metrics.height() + 2);
        box.moveCenter(b + (a - b) * along + QPointF(box.width() / 2 + 3, 0));
        box.moveLeft(std::clamp(box.left(), r.left() + 1, r.right() - box.width() - 1));
        box.moveTop(std::clamp(box.top(), r.top() + 1, r.bottom() - box.height() - 1));
        return box;
    };
    // The first free candidate wins. If all eight overlap earlier tags, the tag falls back to the
    // position nearest b. The chosen box is recorded either way, so later tags avoid it.
    QRectF box = boxAt(0.06);
    for (const double along : {0.06, 0.18, 0.30, 0.42, 0.54, 0.66, 0.78, 0.90}) {
        const QRectF candidate = boxAt(along);
        if (std::none_of(placed.begin(), placed.end(),
                         [&](const QRectF& p) { return p.intersects(candidate); })) {
            box = candidate;
            break;
        }
    }
    placed.push_back(box);
    painter.setPen(Qt::NoPen);
    // The translucent white backing keeps the tag readable over the lines beneath it.
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(style.pen.color());
    painter.drawText(box, Qt::AlignCenter, style.tag);
}

void DrawLegend(QPainter& painter, const PlotLayout& layout, const plot::Scene& scene) {
    const QRectF& r = layout.legend;
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double row = metrics.height() + 4;
    // The number of whole rows that fit inside 4 px of padding at the top and at the bottom, at
    // least one.
    const int room = std::max(1, static_cast<int>((r.height() - 8) / row));
    // Every line but, when they do not fit, the earliest cuts.
    std::vector<const plot::SceneLine*> shown;
    for (const plot::SceneLine& line : scene.lines) shown.push_back(&line);
    int dropped = 0;
    // Once anything is dropped, the note about it takes a row, so the loop counts it. Example:
    // with room 5 and seven lines of which four are cuts, three cuts are dropped, leaving four
    // lines plus the note in five rows. When no cuts are left, lines are dropped from the end.
    while (static_cast<int>(shown.size()) + (dropped > 0 ? 1 : 0) > room) {
        const auto first = std::find_if(shown.begin(), shown.end(), [](const plot::SceneLine* l) {
            return l->kind == plot::LineKind::Cut;
        });
        if (first == shown.end()) {
            shown.pop_back();
        } else {
            shown.erase(first);
        }
        ++dropped;
    }
    double y = r.top() + 4;
    bool noted = false;
    for (const plot::SceneLine* line : shown) {
        // The note with the number dropped goes just before the first remaining cut.
        if (dropped > 0 && !noted && line->kind == plot::LineKind::Cut) {
            painter.setPen(c::kPoint);
            painter.drawText(QRectF(r.left() + 4, y, r.width() - 8, row), Qt::AlignLeft | Qt::AlignVCenter,
                             Tr(texts::kLegendMore).arg(dropped));
            y += row;
            noted = true;
        }
        const LineStyle style = StyleOf(*line);
        QPen swatch = style.pen;
        // The swatch is at least 2 px wide so that thin pens stay visible in the short sample.
        swatch.setWidthF(std::max(2.0, style.pen.widthF()));
        painter.setPen(swatch);
        painter.drawLine(QPointF(r.left() + 4, y + row / 2), QPointF(r.left() + 22, y + row / 2));
        QFont f = font;
        f.setBold(line->kind == plot::LineKind::CurrentCut);
        painter.setFont(f);
        painter.setPen(line->kind == plot::LineKind::CurrentCut ? c::kCurrentCut : c::kPoint);
        const QString text = style.tag + QStringLiteral(": ") + Text(line->text);
        const QRectF place(r.left() + 26, y, r.width() - 30, row);
        // Text that is too long is cut with an ellipsis to fit the space beside the swatch.
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(f).elidedText(text, Qt::ElideRight, place.width()));
        y += row;
    }
    painter.setFont(font);
}

}  // namespace

// Maps the view linearly onto the plane, with x2 growing upward. For a view of 0..10 and a plane
// at left 40 and 200 wide, x1 = 5 lands at pixel 140.
QPointF PlotLayout::map(plot::Point p) const {
    const double w = view.x1max - view.x1min;
    const double h = view.x2max - view.x2min;
    return {plot.left() + (p.x1 - view.x1min) / w * plot.width(),
            plot.bottom() - (p.x2 - view.x2min) / h * plot.height()};
}

PlotLayout LayoutFor(const QRectF& area, const plot::View& view) {
    PlotLayout layout;
    layout.view = view;
    layout.title = QRectF(area.left() + 6, area.top() + 2, area.width() - 12, kTitleHeight);
    // The legend takes 30% of the width, kept within 140..260 px. Example: an 800×600 area at the
    // origin gives a legend 240 wide and a plane of 508×544 whose top left is at (40, 32).
    const double legendWidth = std::clamp(area.width() * 0.3, 140.0, 260.0);
    layout.legend = QRectF(area.right() - legendWidth, area.top() + kTitleHeight + 6, legendWidth - 4,
                           area.height() - kTitleHeight - 10);
    layout.plot = QRectF(area.left() + kLeftMargin, area.top() + kTitleHeight + 10,
                         area.width() - kLeftMargin - legendWidth - 12,
                         area.height() - kTitleHeight - 10 - kBottomMargin);
    // A very small area still gets a 10-px plane, so the plane never has a negative size.
    if (layout.plot.width() < 10) layout.plot.setWidth(10);
    if (layout.plot.height() < 10) layout.plot.setHeight(10);
    return layout;
}

void PaintMessage(QPainter& painter, const QRectF& area, const QString& message) {
    painter.fillRect(area, c::kBackground);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(c::kPoint);
    painter.drawText(area.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, message);
}

void PaintScene(QPainter& painter, const QRectF& area, const plot::Scene& scene,
                const QString& caption) {
    // The outer save/restore pair leaves the caller's painter state unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, c::kBackground);
    const PlotLayout layout = LayoutFor(area, scene.view);

    // The caption.
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(caption, Qt::ElideRight, layout.title.width()));
    font.setBold(false);
    painter.setFont(font);

    // Ticks and their labels are drawn before clipping, because the labels sit in the margins
    // outside the plane.
    DrawAxesAndTicks(painter, layout, scene.separator);
    painter.save();
    // Everything up to the inner restore is clipped to the plane, so chords, polygons and tags
    // cannot spill into the margins or the legend.
    painter.setClipRect(layout.plot);

    // The region, what the current cut takes off it, the axes.
    FillRegion(painter, layout, scene.region, c::kRegion, QColor(90, 140, 200));
    FillRegion(painter, layout, scene.removed, c::kRemoved, QColor(220, 120, 100));
    DrawAxes(painter, layout);

    // The lines, the current cut last.
    for (const plot::SceneLine& line : scene.lines) {
        // A line with no chord in view is skipped.
        if (!line.chord) continue;
        painter.setPen(StyleOf(line).pen);
        painter.drawLine(layout.map(line.chord->first), layout.map(line.chord->second));
    }

    // The objective: its level line through the point of this step.
    if (scene.levelLine) {
        painter.setPen(QPen(c::kLevel, 1.3, Qt::DashLine));
        painter.drawLine(layout.map(scene.levelLine->first), layout.map(scene.levelLine->second));
    }

    // The integer points: filled inside the region, rings outside.
    if (!scene.integerPoints.empty()) {
        // unit is the pixel size of one problem unit on each axis. Its y is negative because x2
        // grows upward, hence -unit.y(). A sixth of the smaller size, kept within 1.2..3.5 px,
        // sets the dot radius, so dense grids do not run together.
        const QPointF unit = layout.map({scene.view.x1min + 1, scene.view.x2min + 1}) -
                             layout.map({scene.view.x1min, scene.view.x2min});
        const double radius = std::clamp(std::min(unit.x(), -unit.y()) / 6, 1.2, 3.5);
        for (const plot::ScenePoint& p : scene.integerPoints) {
            if (p.inside) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(c::kPoint);
            } else {
                painter.setPen(QPen(QColor(150, 150, 150), 1));
                painter.setBrush(Qt::NoBrush);
            }
            painter.drawEllipse(layout.map(p.p), radius, radius);
        }
        painter.setBrush(Qt::NoBrush);
    }

    // The point the step starts from, and the answer.
    font.setPixelSize(11);
    painter.setFont(font);
    if (scene.tablePoint) {
        // The starting point of the step is a white dot ringed in the current cut's colour.
        const QPointF p = layout.map(*scene.tablePoint);
        painter.setPen(QPen(c::kCurrentCut, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(p, 5, 5);
        painter.setBrush(Qt::NoBrush);
    }
    if (scene.answer) {
        // The answer is a filled dot with a white rim and a label to its upper right.
        const QPointF p = layout.map(*scene.answer);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(c::kAnswer);
        painter.drawEllipse(p, 6.5, 6.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(c::kAnswer);
        painter.drawText(QRectF(p.x() + 8, p.y() - 20, 80, 16), Qt::AlignLeft, Tr(texts::kAnswerLabel));
    }

    // The tags, the current cut's first so that it gets the best place.
    std::vector<QRectF> placed;
    // Tags are placed from the last line backward, so later lines get the first choice of free
    // positions.
    for (auto line = scene.lines.rbegin(); line != scene.lines.rend(); ++line)
        DrawTag(painter, layout, *line, StyleOf(*line), placed);

    // The objective's direction, in the top right corner of the plane.
    const QPointF scale = layout.map({scene.view.x1min + 1, scene.view.x2min + 1}) -
                          layout.map({scene.view.x1min, scene.view.x2min});
    // The improving direction is scaled by the pixels per unit on each axis, so the arrow follows
    // the plane's aspect, and the negative y scale turns it into a screen direction. The arrow is
    // normalised to 28 px and is skipped when its length is zero or not finite.
    QPointF d(scene.improving.x1 * scale.x(), scene.improving.x2 * scale.y());
    const double length = std::hypot(d.x(), d.y());
    if (length > 0 && std::isfinite(length)) {
        d = d / length * 28.0;
        const QPointF centre(layout.plot.right() - 40, layout.plot.top() + 40);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRoundedRect(QRectF(centre.x() - 32, centre.y() - 30, 64, 66), 6, 6);
        painter.setBrush(Qt::NoBrush);
        DrawArrow(painter, centre - d / 2, centre + d / 2, c::kLevel);
        painter.setPen(c::kLevel);
        painter.drawText(QRectF(centre.x() - 40, centre.y() + 18, 80, 16), Qt::AlignHCenter,
                         Tr(texts::kObjectiveLabel));
    }

    // Notes on what is special about the region.
    QStringList notes;
    if (scene.regionEmpty) notes << Tr(texts::kEmptyNote);
    if (scene.regionUnbounded) notes << Tr(texts::kUnboundedNote);
    if (scene.removesNothingInView) notes << Tr(texts::kRemovesNothingNote);
    if (scene.tooManyIntegerPoints) notes << Tr(texts::kTooManyPointsNote);
    if (!notes.isEmpty()) {
        font.setItalic(true);
        painter.setFont(font);
        // Notes stack upward from the plane's bottom edge at 18 px each, on a white backing as
        // wide as the measured text.
        const QRectF box(layout.plot.left() + 6, layout.plot.bottom() - 18 * notes.size() - 6,
                         layout.plot.width() - 12, 18 * notes.size());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRect(QRectF(box.left(), box.top(), QFontMetricsF(font).horizontalAdvance(notes.join(QLatin1Char('\n'))) + 8, box.height()));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(c::kPoint);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, notes.join(QLatin1Char('\n')));
        font.setItalic(false);
        painter.setFont(font);
    }
    // Ends the clip, so the frame and the legend can be drawn outside the plane.
    painter.restore();

    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.drawRect(layout.plot);
    DrawLegend(painter, layout, scene);
    painter.restore();
}

QString StepCaption(const plot::PlotData& data, const plot::Scene& scene, char separator) {
    // The method's loop decides how the starting point is worded: a table point for all-integer
    // cuts, otherwise the relaxation's optimum.
    const bool allInteger =
        data.method != nullptr && data.method->loop == MethodLoop::AllIntegerCuts;
    switch (scene.kind) {
        case plot::StepKind::BeforeCuts: {
            QString text = Tr(texts::kBeforeCuts);
            if (scene.tablePoint)
                text += Tr(allInteger ? texts::kTablePoint : texts::kRelaxationOptimum)
                            .arg(PointText(*scene.tablePoint, separator));
            return text;
        }
        case plot::StepKind::Cut: {
            // Step k shows cut k, which is stored at index k - 1 because step 0 comes before any
            // cut.
            const auto& cut = data.cuts[static_cast<std::size_t>(scene.step - 1)];
            QString text = Tr(texts::kCutStep)
                               .arg(cut.number)
                               .arg(scene.cutCount)
                               .arg(Text(plot::InequalityText(cut.h, separator)));
            if (scene.tablePoint) text += Tr(texts::kCutsOff).arg(PointText(*scene.tablePoint, separator));
            return text;
        }
        case plot::StepKind::Final:
            break;
    }
    // The final step is described by the solve's status.
    switch (data.status) {
        case SolveStatus::Finished:
            return Tr(texts::kFinal)
                .arg(Text(plot::NumberText(data.last.x1, separator)),
                     Text(plot::NumberText(data.last.x2, separator)),
                     Text(plot::NumberText(data.value, separator)));
        case SolveStatus::Unsolvable: {
            // Starts as no feasible point, which stands if the reason is none of those listed.
            const char* why = texts::kNoFeasiblePoint;
            switch (data.reason) {
                case UnsolvableReason::NoFeasiblePoint: why = texts::kNoFeasiblePoint; break;
                case UnsolvableReason::NoPointAfterCuts: why = texts::kNoPointAfterCuts; break;
                case UnsolvableReason::SumUnbounded: why = texts::kSumUnbounded; break;
                case UnsolvableReason::CutWithoutPivotColumn: why = texts::kCutWithoutPivot; break;
            }
            return Tr(texts::kFinalUnsolvable).arg(Tr(why));
        }
        case SolveStatus::Cancelled: return Tr(texts::kFinalCancelled);
        case SolveStatus::OutOfRange: return Tr(texts::kFinalOutOfRange);
        case SolveStatus::TimeLimit: return Tr(texts::kFinalTimeLimit);
        // These statuses fall through to the pass-limit text with the recorded limit.
        case SolveStatus::PassLimit:
        case SolveStatus::NotRun:
        case SolveStatus::TooLarge:
            break;
    }
    return Tr(texts::kFinalPassLimit).arg(data.limit);
}

QString NoPictureText(const plot::PlotData& data, std::int32_t variables) {
    // The variable count is checked first, so a problem without exactly two variables says so even
    // when it was not recorded. An empty result means a picture can be built.
    if (variables != 2) return Tr(texts::kNotTwoVariables).arg(variables);
    if (!data.recorded) return Tr(texts::kNotSolved);
    return {};
}

QString SavePicture(const QString& file, const plot::Scene& scene, const QString& caption,
                    Language language, QSize size) {
    // The format follows the extension alone: any name not ending in .svg, in any letter case,
    // becomes PNG.
    const bool svg = file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // Painting goes into memory first, so a failed painting returns before the file is touched;
    // the bytes are then handed to WriteFileAtomically.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    bool painted = buffer.open(QIODevice::WriteOnly);
    if (painted && svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // The size and the view box are equal, so one SVG unit is one pixel of the layout.
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(caption);
        QPainter painter;
        painted = painter.begin(&generator);
        if (painted) {
            PaintScene(painter, QRectF(QPointF(0, 0), size), scene, caption);
            painted = painter.end();
        }
    } else if (painted) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // The image is filled first because a newly constructed QImage holds uninitialised pixels.
        image.fill(c::kBackground);
        {
            // The painter is scoped so that it ends before the image is encoded.
            QPainter painter(&image);
            PaintScene(painter, QRectF(QPointF(0, 0), size), scene, caption);
        }
        painted = !image.isNull() && image.save(&buffer, "PNG");
    }
    buffer.close();
    // Empty output also counts as failure. The dash fills the message's slot for a reason, since
    // none is known here.
    if (!painted || bytes.isEmpty())
        return Tr(texts::kPictureWriteFailed).arg(file, QStringLiteral("—")) + QLatin1Char('.');
    // A write error's own message is returned unchanged; an empty string means success.
    if (const auto error = WriteFileAtomically(QFile::encodeName(file).toStdString(),
                                               bytes.toStdString(), language))
        return QString::fromStdString(error->message);
    return {};
}

}  // namespace ilp::ui
