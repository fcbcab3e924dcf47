#pragma once
// Keeps the reports composed while it lives instead of showing their preview.
#include "reports/textreport.h"

#include <QList>

struct CapturedReports {
    QList<ComposedReport> reports;
    TextReport::Presenter previous;

    CapturedReports()
    {
        previous = TextReport::setPresenter([this](const ComposedReport& r) { reports.append(r); });
    }
    ~CapturedReports() { TextReport::setPresenter(previous); }
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;
};
