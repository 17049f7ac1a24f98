// The window's dialogs answered by nobody, for the measuring programs: every file dialog is
// cancelled, every question answered no, every printer refused, every message dropped.
#pragma once

#include "ui/Dialogs.h"

namespace ilp::bench {

class SilentDialogs : public ilp::ui::DialogSeam {
public:
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&,
                            QString*) override {
        return {};
    }
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void message(QWidget*, ilp::ui::MessageKind, const QString&, const QString&) override {}
    bool choosePrinter(QWidget*, const QString&, QPrinter&) override { return false; }
};

}  // namespace ilp::bench
