#pragma once
// Paints a laid-out document: one page on any painter, every page to a PDF
// file or a printer. Positions are converted from the document's units to the
// device's resolution; fonts keep their point sizes.
#include "platform/report/document.h"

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

// Paints page `index` with the painter's origin at the paper's top left.
void paintPage(const Document& document, int index, QPainter& painter);

// Sets the printer's page (paper, orientation, no margins of its own) and
// paints every page on it. Raises ReportError when the printer cannot start.
void printDocument(const Document& document, QPrinter& printer);

// Writes the document to a PDF file. The file appears only when it was
// written whole; a path that cannot be written raises ReportError and leaves
// nothing behind.
void writePdf(const Document& document, const QString& path);

// How the user picks a printer and a file name. The defaults show Qt's print
// dialog and file dialog; tests install their own.
struct OutputChooser {
    // Configures the printer; false when the user cancelled.
    std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;
    // The PDF path to write, proposed as a folder and the report's title;
    // empty when the user cancelled.
    std::function<QString(QWidget* parent, const QString& proposedPath)> choosePdfPath;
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

// Asks for a printer and prints; false when the user cancelled.
bool printWithDialog(const Document& document, QWidget* parent);
// Asks for a file name and writes the PDF; false when the user cancelled.
bool savePdfWithDialog(const Document& document, QWidget* parent);

}  // namespace vorna::report
