#pragma once
// Paints a laid-out document: one page on any painter, every page to a PDF
// file or a printer. Positions are converted from the document's units to the
// device's resolution; fonts keep their point sizes.
#include "platform/report/document.h"
#include "platform/report/progress.h"

#include <QString>

#include <functional>
#include <stdexcept>

class QPainter;
class QPrinter;
class QWidget;

namespace vorna::report {

// A report could not be written or printed; the message is for the user.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error of a file that could not be written, with the reason.
ReportError cannotWriteError(const QString& path, const QString& reason);

// Paints page `index` with the painter's origin at the paper's top left.
void paintPage(const Document& document, int index, QPainter& painter);

// Sets the printer's page (paper, orientation, no margins of its own) and
// paints every page on it. Raises ReportError when the printer cannot start.
void printDocument(const Document& document, QPrinter& printer);

// Writes the document to a PDF file. The file appears only when it was
// written whole; a path that cannot be written raises ReportError and leaves
// nothing behind, and so does a progress that stops it (false then).
bool writePdf(const Document& document, const QString& path, const Progress& progress = {});

// How the user picks a printer and a file name. The defaults show Qt's print
// dialog and file dialog; tests install their own.
struct OutputChooser {
    // Configures the printer; false when the user cancelled.
    std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;
    // The PDF path to write, proposed as a folder and the report's title;
    // empty when the user cancelled.
    std::function<QString(QWidget* parent, const QString& proposedPath)> choosePdfPath;
    // The same for a CSV file.
    std::function<QString(QWidget* parent, const QString& proposedPath)> chooseCsvPath = {};
};

// Installs a chooser (an empty function keeps the default for that choice);
// returns the previous one.
OutputChooser setOutputChooser(OutputChooser chooser);

class ScopedOutputChooser {
public:
    explicit ScopedOutputChooser(OutputChooser chooser) : previous_(setOutputChooser(std::move(chooser))) {}
    ~ScopedOutputChooser() { setOutputChooser(std::move(previous_)); }
    ScopedOutputChooser(const ScopedOutputChooser&) = delete;
    ScopedOutputChooser& operator=(const ScopedOutputChooser&) = delete;

private:
    OutputChooser previous_;
};

enum class OutputKind { Pdf, Csv };

// Saves a report of that title as a file of that kind: asks through the
// installed chooser where (proposing the title as the name, in the folder
// last saved in; the path ends with the kind's extension), then writes with
// a progress dialog that `write` reports to. False when the user cancelled
// either.
using OutputWriter = std::function<bool(const QString& path, const Progress& progress)>;
bool saveWithDialog(QWidget* parent, const QString& title, OutputKind kind, const OutputWriter& write);

// Asks for a printer and prints; false when the user cancelled.
bool printWithDialog(const Document& document, QWidget* parent);
// Asks for a file name and writes the PDF, with a progress dialog when it
// lasts; false when the user cancelled.
bool savePdfWithDialog(const Document& document, QWidget* parent);

}  // namespace vorna::report
