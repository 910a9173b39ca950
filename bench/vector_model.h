#pragma once
// The limit a Qt screen over SQLite can reach: SQLite's C API stepping the
// rows into a plain vector behind a minimal table model. Numbers are kept as
// they come, texts as UTF-8 in one buffer; a cell becomes a QVariant only
// when the view asks for it.
#include <sqlite3.h>

#include <QAbstractTableModel>

#include <cstdint>
#include <string>
#include <vector>

namespace vorna::bench {

class VectorModel : public QAbstractTableModel {
public:
    struct Cell {
        double number = 0;
        std::uint32_t offset = 0;
        std::int32_t length = -1;  // -1: null, -2: a number
    };
    std::vector<Cell> cells;
    std::string texts;
    int columns = 0;

    // Steps the (bound, reset) statement to its end; the rows read.
    int fill(sqlite3_stmt* stmt) {
        columns = sqlite3_column_count(stmt);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                Cell& cell = cells.emplace_back();
                switch (sqlite3_column_type(stmt, c)) {
                    case SQLITE_INTEGER:
                    case SQLITE_FLOAT:
                        cell.number = sqlite3_column_double(stmt, c);
                        cell.length = -2;
                        break;
                    case SQLITE_TEXT:
                        cell.offset = static_cast<std::uint32_t>(texts.size());
                        cell.length = sqlite3_column_bytes(stmt, c);
                        texts.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                     static_cast<std::size_t>(cell.length));
                        break;
                    default: break;
                }
            }
            ++rows;
        }
        return rows;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !columns ? 0 : static_cast<int>(cells.size()) / columns;
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const Cell& cell = cells[static_cast<std::size_t>(index.row() * columns + index.column())];
        if (cell.length == -2) return cell.number;
        if (cell.length < 0) return {};
        return QString::fromUtf8(texts.data() + cell.offset, cell.length);
    }
};

}  // namespace vorna::bench
