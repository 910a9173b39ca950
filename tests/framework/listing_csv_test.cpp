// "Salvar CSV" from the list template's "&Imprime": the preview of the
// listing offers it for a data grid, a table view and a banded table view,
// and the file read back holds the listing's columns in its order and, row by
// row, what a second connection reads from the database (awkward texts
// included: separator, quote, line break, formula-like starts).
#include "framework/preview.h"
#include "platform/db/dataset/format.h"
#include "platform/report/painter.h"
#include "platform/ui/grid/banded_table_view.h"
#include "platform/ui/grid/table_view.h"
#include "tests/framework/templates_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace vorna::framework::test {
namespace {

using ListingCsvTest = TemplatesTest;

// Lines of fields as a spreadsheet reads them (quotes, doubled quotes, CR LF).
std::vector<QStringList> parseCsv(const QString& text, QChar separator) {
    std::vector<QStringList> lines;
    QStringList line;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes only a quote character is special: a doubled one stands for one literal
        // quote, a single one ends the quoted part. Separators and line breaks are kept as text,
        // so "Carne; osso" in quotes stays one field.
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            line << std::exchange(field, {});
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only the pair CR LF outside quotes ends a line. A lone CR or LF falls through to the
            // last branch and becomes part of the field, so a file with bare LF line ends would
            // fail the field and line counts in the tests.
            line << std::exchange(field, {});
            lines.push_back(std::exchange(line, {}));
            ++i;
        } else {
            field += c;
        }
    }
    // Keeps a last line that has no CR LF after it. When the text ends in CR LF both field and
    // line are empty here, so no extra blank line is counted.
    if (!field.isEmpty() || !line.isEmpty()) lines.push_back(line << field);
    return lines;
}

// The CSV the listing's preview saves: "Salvar CSV" must be enabled.
QString saveFromPreview(ui::ScriptedModal& modal, TF_EntryGrid5& form, const QString& path, bool& enabled) {
    report::ScopedOutputChooser chooser({{}, {}, [&](QWidget*, const QString&) { return path; }});
    // The step has to be queued before B_Print is clicked, because it runs while the preview is
    // shown. The cast is unchecked, so the next form shown must be the preview.
    modal.queue([&](ui::Form& shown) {
        auto& preview = static_cast<TF_Preview&>(shown);
        enabled = preview.B_SalvarCSV->isEnabled();
        preview.B_SalvarCSV->click();
        preview.close();
    });
    form.B_Print->click();
    QFile file(path);
    // An empty text parses to no lines, so a file that was never written fails the callers' first
    // check on the lines.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark left in place would stick to the first header and "Nome" would no longer
    // compare equal.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

TEST_P(ListingCsvTest, TheCsvHoldsTheListingsColumnsAndWhatTheDatabaseHolds) {
    struct Case {
        double id;
        const char* nome;
        double valor;
    };
    const Case cases[] = {{4, "Carne; osso", 1.25},       {5, "Diz \"sim\"", 2},      {6, "linha 1\nlinha 2", 3},
                          {7, "=1+2", 4},                 {-8, "-desconto", 1.5},     {9, "@SUM(A1)", 5},
                          {10, "+55 11 5555", 6},         {11, "Açougue São João", 1234.5}};
    for (const Case& c : cases) addRow(c.id, c.nome, c.valor, "2026-04-20");
    // This is a copy, so the changes below reach only database_ and the shared settings stay as
    // they were.
    db::FormatSettings settings = db::formatSettings();
    settings.decimalSeparator = ',';
    settings.thousandSeparator = '.';
    settings.shortDateFormat = "dd/mm/yyyy";
    database_->setFormatSettings(settings);

    auto form = ui::createForm<TF_TesteLista>();
    // The order differs from the SELECT further down, so the header and the field positions show
    // that the file follows the grid and not the table.
    const std::pair<const char*, const char*> columns[] = {
        {"NOME", "Nome"}, {"ID", "Código"}, {"VALOR", "Valor"}, {"DATA", "Data"}};
    for (const auto& [field, title] : columns) form->grid->addColumn(field, title, 90);
    ui::showActive(*form);
    QTemporaryDir dir;
    bool enabled = false;
    const QString text = saveFromPreview(modal, *form, dir.filePath("lista.csv"), enabled);
    EXPECT_TRUE(enabled);
    const std::vector<QStringList> lines = parseCsv(text, ';');
    ASSERT_FALSE(lines.empty()) << text.toStdString();
    EXPECT_EQ(lines[0], (QStringList{"Nome", "Código", "Valor", "Data"}));

    // Keyed by the ID text, which makes the comparison independent of the order of the rows in the
    // file.
    std::map<QString, QStringList> byId;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Must stop the test here, since the fields are indexed up to 3 from now on.
        ASSERT_EQ(lines[i].size(), 4) << lines[i].join('|').toStdString();
        byId[lines[i][1]] = lines[i];
    }
    const auto fresh = vorna::hostdb::test::query(db(), "SELECT ID, NOME, VALOR, DATA FROM TESTE_LISTA ORDER BY ID");
    ASSERT_EQ(lines.size(), fresh.size() + 1);
    for (const auto& row : fresh) {
        // QString::number keeps six significant digits, so -8 gives "-8", but an ID of a million
        // would turn into exponent form and miss its row.
        const QString id = QString::number(row.at("ID").asFloat());
        ASSERT_TRUE(byId.count(id)) << id.toStdString();
        const QStringList& csv = byId[id];
        const QString nome = QString::fromStdString(row.at("NOME").asString());
        // A text that starts with one of these signs is expected with an apostrophe in front:
        // "=1+2" is saved as "'=1+2". The empty check comes first because front() needs at least
        // one character.
        const bool formulaLike = !nome.isEmpty() && QStringLiteral("=+-@").contains(nome.front());
        EXPECT_EQ(csv[0], formulaLike ? "'" + nome : nome) << id.toStdString();
        EXPECT_DOUBLE_EQ(QString(csv[2]).replace(',', '.').toDouble(), row.at("VALOR").asFloat()) << csv[2].toStdString();
        EXPECT_EQ(csv[3], QString::fromStdString(db::formatDateTime(row.at("DATA").asDateTime(), "dd/mm/yyyy", settings)));
    }
    // The apostrophe is for texts only: "-desconto" gets one, the ID -8 does not.
    EXPECT_EQ(byId["-8"][1], "-8") << "a negative number stays a number";
    EXPECT_EQ(byId["4"][2], "1,25");
    EXPECT_EQ(byId["11"][2], "1234,5");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// Every kind of grid a list form prints from: the header is its columns
// (a banded view's visible ones) in its order.
TEST_P(ListingCsvTest, EveryKindOfListingOffersSalvarCsvWithItsColumns) {
    auto form = ui::createForm<TF_TesteLista>();
    form->grid->addColumn("ID", "Código", 60);
    form->grid->addColumn("NOME", "Nome", 120);
    ui::TableView table(form.get());
    table.setDataSource(form->DS_MainTable);
    table.addColumn("VALOR", "Valor", 80);
    table.addColumn("NOME", "Nome", 120);
    ui::BandedTableView banded(form.get());
    banded.setDataSource(form->DS_MainTable);
    banded.addColumn("DATA", "Data", 80);
    // The hidden column sits between two visible ones, so its title would show up in the middle of
    // the header if visibility were ignored.
    banded.addColumn("ID", "Oculta", 80)->setVisible(false);
    banded.addColumn("NOME", "Nome", 120);
    ui::showActive(*form);

    struct Case {
        const char* kind;
        std::function<void()> use;
        QStringList header;
    };
    // The steps build on each other: each clears the pointer the case before it used and sets its
    // own, so the cases only work in this order.
    const Case cases[] = {
        {"data grid", [] {}, {"Código", "Nome"}},
        {"table view", [&] { form->Grid = nullptr, form->cxGridTV = &table; }, {"Valor", "Nome"}},
        {"banded table view", [&] { form->cxGridTV = nullptr, form->cxGridBandTV = &banded; }, {"Data", "Nome"}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        c.use();
        bool enabled = false;
        const QString text = saveFromPreview(modal, *form, dir.filePath(QString::fromLatin1(c.kind) + ".csv"), enabled);
        EXPECT_TRUE(enabled) << c.kind;
        // This test sets no formats of its own, so the field separator is derived from those in
        // force: a decimal comma calls for ';', otherwise ',' is used.
        const std::vector<QStringList> lines = parseCsv(text, db::formatSettings().decimalSeparator == ',' ? ';' : ',');
        // One header line and three rows, none of which this test adds itself.
        ASSERT_EQ(lines.size(), 4u) << c.kind << ": " << text.toStdString();
        EXPECT_EQ(lines[0], c.header) << c.kind;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

VORNA_FOR_EACH_BACKEND(ListingCsvTest);

}  // namespace
}  // namespace vorna::framework::test
