// "Сохранить отчёт…" once the name is chosen: the report written to a UTF-8 file by the file's
// type. A .txt (or any other) file gets the result view's text; an HTML page (.html, .htm) or a
// LaTeX document (.tex) is made by running the last solve again (it is deterministic) with the
// matching writer streaming into the file. The file appears only once it is whole: a failed or
// cancelled write leaves what was there.
#pragma once

#include <QString>

namespace ilp::ui {

class ReportView;
class SolveController;

class ReportExporter {
public:
    ReportExporter(const ReportView& view, SolveController& solves)
        : view_(view), solves_(solves) {}

    /// Writes the report to `name`. Returns the error to show: empty when the file was written,
    /// or when the user cancelled the solve run again (then nothing is written).
    QString write(const QString& name);

private:
    QString writeText(const QString& name);
    /// The last solve run again with the HTML or the LaTeX writer streaming into `name`.
    QString writeDocument(const QString& name, bool latex);

    const ReportView& view_;
    SolveController& solves_;
};

}  // namespace ilp::ui
