// What is drawn with cairo: a plot as PNG or PDF bytes, and the printed
// report as a PDF document. Every use of cairo is behind these functions
// (pictures_cairo); the layout and SVG are pictures' own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pictures/plot.h"
#include "pictures/report.h"

namespace pictures {

// A PNG of plot.width x plot.height pixels, a PDF page of that many
// points. The same plot gives the same bytes in every run.
std::string renderPng(const Plot& plot);
std::string renderPdf(const Plot& plot);

// The document's bytes, the plot pages asked for once the sheets are
// drawn, so that a caller can make them meanwhile; empty when it could not
// be drawn. `heading`, when given, is a line above the top margin of every
// page (a student's name and group). The same sheets and plots give the
// same bytes.
std::string renderReportPdfLazy(const std::vector<ReportSheet>& sheets,
                                const std::function<std::vector<PlotPage>()>& plotPages,
                                const std::string& heading = "");

// Built over those three alone (files.cpp).
std::string renderPlot(const Plot& plot, Format format);
std::string renderReportPdf(const std::vector<ReportSheet>& sheets,
                            const std::vector<PlotPage>& plotPages);

// Writes the file under a temporary name in the same directory and renames
// it to path (an existing file is replaced). On failure returns false with
// the reason in *error (if given).
bool writePlot(const std::string& path, const Plot& plot, Format format, std::string* error);
bool writeReportPdf(const std::string& path, const std::vector<ReportSheet>& sheets,
                    const std::vector<PlotPage>& plotPages, std::string* error);
bool writeReportPdfLazy(const std::string& path, const std::vector<ReportSheet>& sheets,
                        const std::function<std::vector<PlotPage>()>& plotPages, std::string* error,
                        const std::string& heading = "");

}  // namespace pictures
