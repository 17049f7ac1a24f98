// Painting one step of the two-variable picture (a plot::Scene the core computed) with QPainter,
// on the screen, into a PNG image or into an SVG file; and the picture's texts. Nothing here
// computes geometry beyond mapping the plane onto the paint area.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "texts/language.h"
#include "geometry/plot_geometry.h"

class QPainter;

namespace ilp::ui {

/// The picture's colours (the tests look for them).
namespace plot_colours {
inline const QColor kBackground{255, 255, 255};
inline const QColor kRegion{198, 224, 248};
inline const QColor kRemoved{250, 200, 190};
inline const QColor kCurrentCut{200, 30, 30};
inline const QColor kCut{230, 140, 50};
inline const QColor kConstraint{90, 90, 90};
inline const QColor kBounding{30, 130, 60};
inline const QColor kLevel{40, 90, 200};
inline const QColor kPoint{40, 40, 40};
inline const QColor kAnswer{0, 150, 0};
}  // namespace plot_colours

/// Where the parts of the picture go in a paint area.
struct PlotLayout {
    QRectF title;   ///< the caption line
    QRectF plot;    ///< the plane
    QRectF legend;  ///< the lines' inequalities
    plot::View view;

    /// The paint position of a point of the plane.
    QPointF map(plot::Point p) const;
};

PlotLayout LayoutFor(const QRectF& area, const plot::View& view);

/// Paints `scene` into `area`, with `caption` as its title line.
void PaintScene(QPainter& painter, const QRectF& area, const plot::Scene& scene,
                const QString& caption);
/// Paints only a message in the middle of `area` (nothing to draw).
void PaintMessage(QPainter& painter, const QRectF& area, const QString& message);

/// The caption of a step: which step it is, the cut's inequality or how the solve ended.
QString StepCaption(const plot::PlotData& data, const plot::Scene& scene, char separator);
/// Why there is no picture, for data that holds none.
QString NoPictureText(const plot::PlotData& data, std::int32_t variables);

/// The size of exported pictures.
inline constexpr QSize kPictureSize{960, 680};

/// Writes the picture to `file`: SVG when its name ends in ".svg" (any case), PNG otherwise.
/// The picture is made in memory and written as problem files are (a temporary file in the same
/// folder, renamed over the target only when all of it was written): a failed write keeps the
/// old file, and a folder, a pipe or a device is never replaced. Returns an empty text on
/// success, else the whole message, naming the file, in `language`.
QString SavePicture(const QString& file, const plot::Scene& scene, const QString& caption,
                    Language language, QSize size = kPictureSize);

}  // namespace ilp::ui
