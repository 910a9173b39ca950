#pragma once
// A report's rows as a CSV file for a spreadsheet. The report's table is one
// column per data text of its detail band, left to right, headed by the label
// printed above it (column header band, else page header); its values are the
// texts the report prints, which are the grid's. The file is UTF-8 with a
// byte-order mark (so that a spreadsheet does not take it for the local 8-bit
// code page), lines end in CR LF, and the list separator follows the decimal
// separator the numbers are written with: ';' where it is a comma, which is
// what a spreadsheet set up for that locale splits on, while LibreOffice's
// import splits on ',', ';' and tabs alike. There is no "sep=" first line:
// the spreadsheet that reads it stops reading the byte-order mark then (the
// accents come out wrong), and every other reader (LibreOffice, databases,
// CSV libraries) takes it for a row of data.
#include "platform/report/progress.h"

#include <QString>

#include <vector>

class QWidget;

namespace vorna::db {
class DataSet;
}

namespace vorna::report {

class Report;

struct TableColumn {
    QString title;
    const db::DataSet* source = nullptr;
    int field = -1;
    bool number = false;  // an integer or floating-point field
};

// Empty when the detail band prints no field of an open dataset.
std::vector<TableColumn> tableColumns(const Report& report);

// ';' where numbers have a decimal comma (a spreadsheet of such a locale,
// Portuguese or Spanish, splits its lines on ';'), ',' elsewhere (English).
QChar listSeparatorFor(QChar decimalSeparator);

// One value as written: a text that a spreadsheet would take for a formula
// (starting with = + - @, a tab or a CR) gets an apostrophe in front so that
// it stays text, while a number keeps its minus sign; a value holding the
// separator, a quote or a line break is quoted, its quotes doubled.
QString csvField(const QString& text, bool number, QChar separator);

// Writes the report's table (title line, then one line per row of its
// dataset). The file appears only when written whole: a path that cannot be
// written raises ReportError, a progress that stops it returns false, and
// either way nothing is left behind.
bool writeCsv(const Report& report, const QString& path, const Progress& progress = {});

// Asks for a file name and writes the CSV, with a progress dialog when it
// lasts; false when the user cancelled.
bool saveCsvWithDialog(const Report& report, QWidget* parent);

}  // namespace vorna::report
