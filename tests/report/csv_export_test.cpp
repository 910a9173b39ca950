// CSV files of reports and stopping long report work: the table of a listing,
// each value's quoting and formula guard, the separators that follow the
// numbers' decimal separator, and a progress that stops layout or writing,
// leaving neither the file nor a temporary one.
#include "preview_fixture.h"
#include "report_support.h"

#include "framework/listagem5.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/format.h"
#include "platform/report/csv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::framework;

namespace {

// The workstation's decimal separator for one test.
class DecimalSeparator {
public:
    // Both separators change together so they stay different: a decimal ',' gives a thousand '.',
    // and a decimal '.' gives a thousand ','. The settings are shared by the whole process, so the
    // copy in saved_ is taken before the first change.
    explicit DecimalSeparator(char separator) : saved_(db::formatSettings()) {
        db::formatSettings().decimalSeparator = separator;
        db::formatSettings().thousandSeparator = separator == ',' ? '.' : ',';
    }
    // Runs on leaving the scope, also when a failed ASSERT returns early, so the next test starts
    // with the old settings.
    ~DecimalSeparator() { db::formatSettings() = saved_; }

private:
    db::FormatSettings saved_;
};

// The file's text, without the byte-order mark.
QString fileText(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a text of its own, so a comparison fails differently for
    // a missing file than for an empty one.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no file)");
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// Hidden files are listed too, so a temporary file with a dot name would be noticed. Subfolders
// are not listed, and the entries are names without their path.
QStringList folderEntries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The listing is given a pointer to rows, so rows is declared first: members are destroyed in
// reverse order and the listing goes before its dataset.
class CsvExport : public ::testing::Test {
protected:
    CsvExport() : rows(150) {
        listing.addColumns(&rows, {{"Código", "CODIGO", 60, true}, {"Nome", "NOME", 200, false}, {"Peso", "PESO", 80, true}});
        listing.QRLabel1->text = "Listagem Linhas";
    }
    test::Rows rows;
    TF_Listagem5 listing;
    // New for each test and removed with it, so a check for leftovers sees just what that test
    // wrote.
    QTemporaryDir dir;
};

TEST(CsvField, QuotesWhatWouldSplitAndKeepsFormulaLikeTextsAsText) {
    struct Case {
        const char* text;
        bool number;
        QChar separator;
        const char* written;
    };
    // The apostrophe goes in first and the quotes go round the result: =SOMA(A1;A2) becomes
    // '=SOMA(A1;A2) and is then quoted for its ';'. A carriage return triggers both as well. The
    // formula characters count at the start only, so a=b stays as it is.
    const Case cases[] = {
        {"Simples", false, ';', "Simples"},
        {"Carne; osso", false, ';', "\"Carne; osso\""},
        {"Carne, osso", false, ';', "Carne, osso"},
        {"Carne, osso", false, ',', "\"Carne, osso\""},
        {"Diz \"sim\"", false, ';', "\"Diz \"\"sim\"\"\""},
        {"linha 1\nlinha 2", false, ';', "\"linha 1\nlinha 2\""},
        {"linha 1\r\nlinha 2", false, ';', "\"linha 1\r\nlinha 2\""},
        {"=1+2", false, ';', "'=1+2"},
        {"=SOMA(A1;A2)", false, ';', "\"'=SOMA(A1;A2)\""},
        {"+55 11 5555", false, ';', "'+55 11 5555"},
        {"-desconto", false, ';', "'-desconto"},
        {"@SUM(A1)", false, ';', "'@SUM(A1)"},
        {"\tTAB", false, ';', "'\tTAB"},
        {"\rCR", false, ';', "\"'\rCR\""},
        {"a=b", false, ';', "a=b"},
        {"", false, ';', ""},
        // A number's minus sign is the number's: no apostrophe, the spreadsheet reads a number.
        {"-1,5", true, ';', "-1,5"},
        {"-1.5", true, ',', "-1.5"},
        {"-1,234.5", true, ',', "\"-1,234.5\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::csvField(QString::fromUtf8(c.text), c.number, c.separator), QString::fromUtf8(c.written))
            << c.text;
}

// The list separator follows the numbers: a decimal comma (Portuguese,
// Spanish workstations) gives ';', a decimal point (English) ','.
TEST_F(CsvExport, SeparatorsFollowTheDecimalSeparatorOfTheNumbers) {
    struct Case {
        char decimal;
        const char* header;
        const char* negativeLine;
    };
    // Added after the fixture's 150 rows, so it is the last row and lands at lines[151], behind
    // the title at lines[0]. Its name is outside ASCII and both of its numbers are negative.
    rows.add(-7, "Devolução", -1.5);
    for (const Case& c : {Case{',', "Código;Nome;Peso", "-7;Devolução;-1,5"},
                          Case{'.', "Código,Nome,Peso", "-7,Devolução,-1.5"}}) {
        // Set before writing, because the numbers are turned into text while the file is written.
        // It lasts for one turn of the loop.
        DecimalSeparator separator(c.decimal);
        const QString path = dir.filePath("lista.csv");
        ASSERT_TRUE(report::writeCsv(listing, path));
        // Read as bytes here, since fileText() drops the byte-order mark.
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(raw.read(3) == QByteArray("\xEF\xBB\xBF")) << "UTF-8 with its byte-order mark";
        const QStringList lines = fileText(path).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 1 + 151 + 1) << "title line, rows, and the last line's end";
        EXPECT_EQ(lines[0], QString::fromUtf8(c.header));
        EXPECT_EQ(lines[2], c.decimal == ',' ? QStringLiteral("2;Linha 2;3") : QStringLiteral("2,Linha 2,3"));
        // The '-' of a numeric column gets no apostrophe, and -1,5 needs no quotes because the
        // list separator is then ';'.
        EXPECT_EQ(lines[151], QString::fromUtf8(c.negativeLine));
        EXPECT_TRUE(lines[152].isEmpty());
    }
}

// The table is the detail band's data texts, left to right, under the
// label that heads each; a report without them has no table.
TEST_F(CsvExport, TheTableIsThePrintedColumnsUnderTheirHeadings) {
    std::vector<QString> titles;
    for (const report::TableColumn& column : report::tableColumns(listing)) titles.push_back(column.title);
    EXPECT_EQ(titles, (std::vector<QString>{"Código", "Nome", "Peso"}));

    report::Report designed;
    designed.dataSet = &rows;
    report::Band* header = designed.addBand(report::BandType::PageHeader, 40);
    // "titulo" and "codigo" share the left edge 0, so only their tops, 0 and 20, decide which of
    // them heads the column. The labels and the data texts are also added right to left, which
    // shows that position counts and not the order of adding.
    designed.addText<report::Label>(*header, "titulo", 0, 0)->text = "Título";
    designed.addText<report::Label>(*header, "nome", 100, 20)->text = "Nome";
    designed.addText<report::Label>(*header, "codigo", 0, 20)->text = "Código";
    EXPECT_TRUE(report::tableColumns(designed).empty()) << "no detail band";
    report::Band* detail = designed.addBand(report::BandType::Detail, 15);
    designed.addText<report::DBText>(*detail, "d2", 100, 0)->dataField = "NOME";
    designed.addText<report::DBText>(*detail, "d1", 0, 0)->dataField = "CODIGO";
    designed.addText<report::DBText>(*detail, "d3", 300, 0)->dataField = "SEM_CAMPO";
    titles.clear();
    for (const report::TableColumn& column : report::tableColumns(designed)) titles.push_back(column.title);
    EXPECT_EQ(titles, (std::vector<QString>{"Código", "Nome"})) << "the lower label, left to right, only real fields";

    // The field names are checked against the open dataset, so closing it leaves no column
    // although the bands are unchanged.
    rows.close();
    EXPECT_TRUE(report::tableColumns(designed).empty()) << "a closed dataset";
}

// Stopped by its progress, writing leaves neither the file nor the save
// file's temporary one, and a file already there keeps what it had.
TEST_F(CsvExport, AStoppedWriteLeavesNothingBehind) {
    const report::Document document = listing.generate();
    // At least three pages, so a stop at the second one comes before the work is done.
    ASSERT_GE(document.pageCount(), 3);
    struct Case {
        const char* name;
        bool existing;
    };
    for (const char* kind : {"csv", "pdf"}) {
        for (const Case& c : {Case{"novo", false}, Case{"existente", true}}) {
            const QString path = dir.filePath(QStringLiteral("%1.%2").arg(c.name, kind));
            if (c.existing) {
                // The block ends before the export starts, which closes the old file and puts its
                // text on disk.
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("antigo");
            }
            int steps = 0;
            // Step 1 answers true and step 2 false. A count of exactly 2 afterwards shows that no
            // further step is made once the answer was false.
            const report::Progress stopAtTwo = [&](int done, int total, int count) {
                ++steps;
                EXPECT_EQ(done, count);
                EXPECT_GT(total, 1);
                return done < 2;
            };
            const bool written = QString::fromLatin1(kind) == "csv" ? report::writeCsv(listing, path, stopAtTwo)
                                                                    : report::writePdf(document, path, stopAtTwo);
            EXPECT_FALSE(written) << kind << " " << c.name;
            EXPECT_EQ(steps, 2) << kind;
            EXPECT_EQ(folderEntries(dir), c.existing ? QStringList{QFileInfo(path).fileName()} : QStringList{})
                << kind << " " << c.name;
            if (c.existing) {
                EXPECT_EQ(fileText(path), "antigo");
                // Removed so that the PDF turns start with an empty folder; otherwise
                // existente.csv would show up in their listing.
                QFile::remove(path);
            }
        }
    }
}

// A stop returns false, but a failure to write throws: the folder sem/pasta does not exist, so the
// file cannot be created.
TEST_F(CsvExport, APathThatCannotBeWrittenRaisesAndLeavesNothing) {
    const QString path = dir.filePath("sem/pasta/lista.csv");
    EXPECT_THROW(report::writeCsv(listing, path), report::ReportError);
    EXPECT_TRUE(folderEntries(dir).isEmpty());
}

// Layout reports each row with the pages so far and stops when told.
TEST_F(CsvExport, LayoutReportsRowsAndPagesAndStopsWhenTold) {
    int lastRow = 0;
    int lastPages = 0;
    // Rows must arrive one by one without gaps, and the page count may stay or grow. At the last
    // row it must already equal the finished document's count.
    const std::optional<report::Document> whole = listing.generate([&](int done, int total, int pages) {
        EXPECT_EQ(done, lastRow + 1);
        EXPECT_EQ(total, 150);
        EXPECT_GE(pages, lastPages);
        lastRow = done;
        lastPages = pages;
        return true;
    });
    ASSERT_TRUE(whole);
    EXPECT_EQ(lastRow, 150);
    EXPECT_EQ(lastPages, whole->pageCount());

    int seen = 0;
    // Stops at the first step that reports a second page. The result is then an empty optional and
    // not a shortened document, and the bounds on seen place the stop between the first and the
    // last row.
    EXPECT_FALSE(listing.generate([&](int, int, int pages) {
        ++seen;
        return pages < 2;
    }));
    EXPECT_GT(seen, 1);
    EXPECT_LT(seen, 150);
}

}  // namespace
