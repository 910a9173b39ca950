/*
 * Turns a report's detail band into a table and writes that table as CSV. The columns are worked
 * out once, each tied to a dataset and a field index, and the cells are then read by row number.
 * Each value passes through csvField into a line, lines gather as UTF-8 in a buffer, and flush
 * hands the buffer to a QSaveFile. The target path changes when that file is committed, after the
 * last row.
 */
#include "platform/report/csv.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"
#include "platform/report/painter.h"
#include "platform/report/report.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace vorna::report {

namespace {

// Units within which a heading counts as starting where its column does.
constexpr double kSameLeft = 0.5;

// The label heading a data text: the lowest one starting where it does.
QString headingOf(const Report& report, const DBText& text) {
    // The band types are tried in this order and the first with a matching label wins, so a title
    // label counts when neither header has one starting there.
    for (const BandType type : {BandType::ColumnHeader, BandType::PageHeader, BandType::Title}) {
        const Label* best = nullptr;
        for (const auto& band : report.bands()) {
            if (band->type() != type || !band->enabled) continue;
            for (const auto& item : band->printables()) {
                const auto* label = dynamic_cast<const Label*>(item.get());
                // With a text at 10, a label at 10.4 matches and one at 10.6 does not.
                if (!label || !label->enabled || std::abs(label->left - text.left) > kSameLeft) continue;
                if (!best || label->top > best->top) best = label;
            }
        }
        if (best) return best->text;
    }
    // No label matched in these bands: the field's own name heads the column.
    return text.dataField;
}

// A short write counts as a failure. The buffer is emptied so that the caller can go on filling
// it.
void flush(QSaveFile& file, QByteArray& buffer, const QString& path) {
    if (file.write(buffer) != buffer.size()) throw cannotWriteError(path, file.errorString());
    buffer.clear();
}

}  // namespace

std::vector<TableColumn> tableColumns(const Report& report) {
    std::vector<TableColumn> columns;
    const Band* detail = report.band(BandType::Detail);
    if (!detail || !detail->enabled) return columns;
    std::vector<const DBText*> texts;
    for (const auto& item : detail->printables())
        if (const auto* text = dynamic_cast<const DBText*>(item.get()); text && text->enabled) texts.push_back(text);
    // The sort is stable: texts with the same left edge keep their order in the band.
    std::stable_sort(texts.begin(), texts.end(), [](const DBText* a, const DBText* b) { return a->left < b->left; });
    for (const DBText* text : texts) {
        // A text's own dataset goes before the report's, so the columns of one table may come from
        // different datasets.
        const db::DataSet* source = text->dataSet ? text->dataSet : report.dataSet;
        if (!source || !source->active()) continue;
        const db::Field* field = source->findField(text->dataField.toStdString());
        if (!field) continue;
        const bool number = field->dataType() == db::FieldType::Integer || field->dataType() == db::FieldType::Float;
        columns.push_back({headingOf(report, *text), source, field->index(), number});
    }
    return columns;
}

QChar listSeparatorFor(QChar decimalSeparator) {
    return decimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

QString csvField(const QString& text, bool number, QChar separator) {
    QString out = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe goes in before the quoting test, so with ';' as separator the text =A;B ends
    // up as "'=A;B". A number such as -5 is left alone, while the text -5 becomes '-5.
    if (!number && !out.isEmpty() && formulaStarts.contains(out.front())) out.prepend(QLatin1Char('\''));
    if (out.contains(separator) || out.contains(QLatin1Char('"')) || out.contains(QLatin1Char('\n')) ||
        out.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, or that pair would be doubled
        // too: a"b becomes "a""b".
        out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out = QLatin1Char('"') + out + QLatin1Char('"');
    }
    return out;
}

bool writeCsv(const Report& report, const QString& path, const Progress& progress) {
    const std::vector<TableColumn> columns = tableColumns(report);
    // This dataset sets the number of lines and the decimal separator: the report's when open,
    // else the first column's.
    const db::DataSet* rowsOf = report.dataSet && report.dataSet->active()
                                    ? report.dataSet
                                    : (columns.empty() ? nullptr : columns.front().source);
    const QChar separator = listSeparatorFor(
        QLatin1Char(rowsOf ? db::Database::formatSettingsOf(*rowsOf).decimalSeparator : db::formatSettings().decimalSeparator));
    const int rows = rowsOf ? rowsOf->rowCount() : 0;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw cannotWriteError(path, file.errorString());
    // The byte-order mark starts the buffer, which puts it ahead of the title line.
    QByteArray buffer("\xEF\xBB\xBF");
    QString line;
    auto endLine = [&] {
        line += QStringLiteral("\r\n");
        buffer += line.toUtf8();
        line.clear();
        if (buffer.size() >= 64 * 1024) flush(file, buffer, path);
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += separator;
        line += csvField(columns[i].title, false, separator);
    }
    endLine();
    for (int row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const TableColumn& column = columns[i];
            if (i > 0) line += separator;
            // A dataset with fewer rows leaves its cell empty, but the separator is already
            // written, so later columns keep their place.
            if (row < column.source->rowCount())
                line += csvField(fieldText(*column.source, column.field, row), column.number, separator);
        }
        endLine();
        if (progress && !progress(row + 1, rows, row + 1)) {
            // Nothing reaches the path; the temporary file goes with the save file.
            file.cancelWriting();
            return false;
        }
    }
    // Lines below the 64 KiB threshold are still in the buffer and must go out before the commit.
    flush(file, buffer, path);
    if (!file.commit()) throw cannotWriteError(path, file.errorString());
    return true;
}

bool saveCsvWithDialog(const Report& report, QWidget* parent) {
    return saveWithDialog(parent, report.title, OutputKind::Csv, [&](const QString& path, const Progress& progress) {
        return writeCsv(report, path, progress);
    });
}

}  // namespace vorna::report
