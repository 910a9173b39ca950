// The listing of a data grid over a table of a scratch database, laid out
// (positions checked on the pages' primitives) and written to PDF (texts read
// back with pdftotext). Runs on SQLite, and on PostgreSQL when its test URL is set.
#include "report_support.h"

#include "framework/listagem5.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/grid/banded_table_view.h"
#include "platform/ui/grid/table_view.h"
#include "tests/support/scratch_database.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

using namespace vorna;
using namespace vorna::framework;
using report::Document;
using report::TextBox;

namespace {

// The parameter of each test: name becomes the end of the test's name, and kind picks the
// database.
struct BackendCase {
    const char* name;
    db::BackendKind kind;
};
// GoogleTest finds this by argument lookup and prints the backend's name instead of the struct's
// raw bytes.
void PrintTo(const BackendCase& c, std::ostream* os) { *os << c.name; }

// Data flows from the scratch table through query and source into grid, and from there into the
// report. A test therefore adds rows, opens the query, names the columns and then calls listing(),
// in that order.
class ListagemTest : public ::testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override {
        // The skip leaves SetUp before anything is created. The test body is not run, but TearDown
        // still is, and resetting the empty pointers does nothing.
        if (GetParam().kind == db::BackendKind::Postgres && test::pgUrl().empty())
            GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        scratch = std::make_unique<test::ScratchDatabase>(GetParam().kind);
        // openQuery() finds this database by the name "Data_Base", so the two texts must stay
        // equal.
        database = std::make_unique<db::Database>("Data_Base");
        database->setParamsText("URL=" + scratch->url());
        const bool pg = GetParam().kind == db::BackendKind::Postgres;
        // The SQLite table is declared with Oracle type names; PostgreSQL needs its own.
        // timestamp(0) keeps the time of day without fractions of a second.
        const std::string number = pg ? "numeric" : "NUMBER";
        const std::string text = pg ? "varchar(4000)" : "VARCHAR2(4000)";
        const std::string date = pg ? "timestamp(0)" : "DATE";
        database->connection().backend().runScript("CREATE TABLE LISTA_ITEM (CODIGO " + number + ", DESCRICAO " + text +
                                                   ", PESO " + number + ", DATA " + date + ", OBS " + text + ")");
        setGrid();
    }
    // Users go before what they use: the grid, then the query, then the database, and last the
    // scratch database under its connection.
    void TearDown() override {
        grid.reset();
        query.reset();
        database.reset();
        scratch.reset();
    }

    // Row i gets values the tests can work out again: row 2 has the weight 20.5 and the date 3
    // December 2026. The remainder by 28 keeps the day between 1 and 28, so a high row number
    // never gives an invalid date.
    void addRows(int count, int from = 1) {
        for (int i = from; i < from + count; ++i)
            database->connection().execute(
                "INSERT INTO LISTA_ITEM (CODIGO, DESCRICAO, PESO, DATA, OBS) VALUES (:1, :2, :3, :4, :5)",
                {{"", db::Value(i)}, {"", db::Value("Destino " + std::to_string(i))}, {"", db::Value(i * 10.25)},
                 {"", db::Value(db::DateTime::fromParts(2026, 12, 1 + i % 28))}, {"", db::Value("obs" + std::to_string(i))}});
    }
    // Leaves DATA and OBS null. Name and weight are passed as db::Value so that a test can make
    // them null as well.
    void addRow(int codigo, db::Value descricao, db::Value peso) {
        database->connection().execute("INSERT INTO LISTA_ITEM (CODIGO, DESCRICAO, PESO) VALUES (:1, :2, :3)",
                                       {{"", db::Value(codigo)}, {"", descricao}, {"", peso}});
    }
    // Called once the rows are in the table. The ORDER BY fixes the order of the rows, on which
    // the position checks rely, and the dataset is attached to the source after it is open.
    void openQuery() {
        query = std::make_unique<db::Query>("MainTable", "Data_Base");
        query->sql().add("SELECT CODIGO, DESCRICAO, PESO, DATA, OBS FROM LISTA_ITEM ORDER BY CODIGO");
        query->open();
        source.setDataSet(query.get());
    }
    // Replaces the grid by one without columns, so a test can call it again to start over. The
    // source may still be without a dataset at this point.
    void setGrid() {
        grid = std::make_unique<ui::DBGrid>();
        grid->setDataSource(&source);
    }
    // Every column named with its title and width.
    void columns(std::initializer_list<std::tuple<const char*, const char*, int>> list) {
        for (const auto& [field, title, width] : list) grid->addColumn(field, title, width);
    }
    // The columns must be in the grid before this call, because CriaRelatorio() builds the
    // report's bands from them.
    std::unique_ptr<TF_Listagem5> listing(const QString& caption = "Destinos") {
        auto report = std::make_unique<TF_Listagem5>();
        report->CriaRelatorio(grid.get());
        report->QRLabel1->text = "Listagem " + caption;
        return report;
    }

    std::unique_ptr<test::ScratchDatabase> scratch;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<db::Query> query;
    // Shared by the grid and by the views some tests create, so openQuery() feeds them all.
    ui::DataSource source;
    std::unique_ptr<ui::DBGrid> grid;
};

TEST_P(ListagemTest, NarrowGridPrintsInPortraitWithTitleColumnsRowsAndFooter) {
    addRows(5);
    openQuery();
    columns({{"CODIGO", "Código", 60}, {"DESCRICAO", "Descrição", 200}, {"PESO", "Peso", 80}});
    auto report = listing();
    EXPECT_EQ(report->orientation(), QPageLayout::Portrait);
    const Document doc = report->generate();
    ASSERT_EQ(doc.pageCount(), 1);

    // Columns side by side, 10 units apart, the first at 1; numbers right-aligned.
    const TextBox* codigo = doc.findText(0, "Código");
    const TextBox* descricao = doc.findText(0, "Descrição");
    const TextBox* peso = doc.findText(0, "Peso");
    ASSERT_TRUE(codigo && descricao && peso);
    EXPECT_DOUBLE_EQ(codigo->rect.left(), 1);
    // Each left edge is the one before plus its width and the gap: 1 + 60 + 10 = 71, then 71 + 200
    // + 10 = 281.
    EXPECT_DOUBLE_EQ(descricao->rect.left(), 71);
    EXPECT_DOUBLE_EQ(peso->rect.left(), 281);
    EXPECT_DOUBLE_EQ(peso->rect.width(), 80);
    EXPECT_TRUE(codigo->alignment & Qt::AlignRight);
    EXPECT_TRUE(descricao->alignment & Qt::AlignLeft);
    EXPECT_TRUE(peso->alignment & Qt::AlignRight);
    // A text box holds an index into the document's font table, not a font.
    EXPECT_TRUE(doc.fonts[static_cast<std::size_t>(codigo->font)].bold());
    // Header band 66, column header 20: the first detail line at 86 + 1.
    const TextBox* row1 = doc.findText(0, "Destino 1");
    ASSERT_NE(row1, nullptr);
    EXPECT_DOUBLE_EQ(row1->rect.left(), 71);
    EXPECT_DOUBLE_EQ(row1->rect.top(), 87);
    // A detail line is 17 high: 87 + 17 = 104.
    EXPECT_DOUBLE_EQ(doc.findText(0, "Destino 2")->rect.top(), 104);
    EXPECT_DOUBLE_EQ(doc.findText(0, "Emissão:")->rect.left(), 393);

    // The layout checks above have run by now. A failure among them still fails the test; the skip
    // drops just the part that reads the PDF.
    if (!test::hasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = test::writeTo(doc, dir, "narrow.pdf");
    const QString text = test::pdfText(path);
    EXPECT_TRUE(text.contains("Listagem Destinos"));
    EXPECT_TRUE(text.contains(QRegularExpression("Código\\s+Descrição\\s+Peso")));
    // Row 2 is searched as 2, Destino 2 and 20,5 with blanks between them. QString::number()
    // writes a decimal point, so it is replaced by the comma the listing prints.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s+Destino %1\\s+%2\\b")
                                                         .arg(i)
                                                         .arg(QString::number(i * 10.25).replace('.', ',')))))
            << i;
    EXPECT_TRUE(text.contains("VORNA - Sistemas Corporativos"));
    EXPECT_TRUE(text.contains(QRegularExpression("Emissão:\\s+\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d")));
    EXPECT_TRUE(text.contains(QRegularExpression("Página:\\s+1\\b")));
    // Both backends would write the picture under the same name, so one of them keeps it.
    if (GetParam().kind == db::BackendKind::Sqlite) test::keepPicture(path, "listing_portrait");
}

TEST_P(ListagemTest, ManyRowsRunOverSeveralNumberedPages) {
    addRows(120);
    openQuery();
    columns({{"CODIGO", "Código", 60}, {"DESCRICAO", "Descrição", 200}});
    auto report = listing();
    const Document doc = report->generate();
    // (1047.9 - 66 - 20 - 33) / 17 rows fit on a page.
    const int perPage = static_cast<int>((report->contentHeight() - 66 - 20 - 33) / 17);
    // Division rounded up: (120 + 53) / 54 gives 3 pages, the last one partly filled.
    ASSERT_EQ(doc.pageCount(), (120 + perPage - 1) / perPage);
    if (!test::hasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QStringList pages = test::pdfPages(test::writeTo(doc, dir, "long.pdf"));
    // Has to hold before the loop, which takes the page number from the index into the PDF's
    // pages.
    ASSERT_EQ(pages.size(), doc.pageCount());
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains("Listagem Destinos")) << p;
        EXPECT_TRUE(pages[p].contains(QRegularExpression("Código\\s+Descrição"))) << p;
        EXPECT_TRUE(pages[p].contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\b").arg(p + 1)))) << p;
    }
    const QString all = pages.join("\n");
    // The name is the last column, so a line break follows it. Searching with the break keeps
    // "Destino 1" from being found in "Destino 10".
    for (int i = 1; i <= 120; ++i) EXPECT_TRUE(all.contains(QStringLiteral("Destino %1\n").arg(i))) << i;
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Destino %1\n").arg(perPage + 1)));
}

TEST_P(ListagemTest, WideGridTurnsToLandscapeWithTheFooterMoved) {
    addRows(3);
    openQuery();
    // The columns end at 1 + 60 + 10 + 400 + 10 + 150 + 10 + 200 = 841, more than the 718 units
    // that 190 mm of portrait width give, so the page turns.
    columns({{"CODIGO", "Código", 60}, {"DESCRICAO", "Descrição", 400}, {"DATA", "Data", 150}, {"OBS", "Observação", 200}});
    auto report = listing();
    EXPECT_EQ(report->orientation(), QPageLayout::Landscape);
    // CriaRelatorio() has already moved the footer's controls by 328; the document generated later
    // takes its positions from them.
    EXPECT_DOUBLE_EQ(report->QRLabel5->left, 393 + 328);
    EXPECT_DOUBLE_EQ(report->QRSysData1->left, 451 + 328);
    const Document doc = report->generate();
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_DOUBLE_EQ(doc.findText(0, "Emissão:")->rect.left(), 721);
    const TextBox* obs = doc.findText(0, "Observação");
    ASSERT_NE(obs, nullptr);
    EXPECT_DOUBLE_EQ(obs->rect.left(), 1 + 60 + 10 + 400 + 10 + 150 + 10);
    // The page number still ends at the (portrait) right edge moved by the same distance.
    const TextBox* page = nullptr;
    // The code of row 1 is also the text "1", but it stands near the top of the page. The limit of
    // 600 leaves the footer's page number.
    for (const TextBox* box : doc.texts(0))
        if (box->text == "1" && box->rect.top() > 600) page = box;
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->rect.right(), 190 / 25.4 * 96 + 328, 1e-6);
    if (!test::hasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = test::writeTo(doc, dir, "wide.pdf");
    const QString text = test::pdfText(path);
    EXPECT_TRUE(text.contains(QRegularExpression("Código\\s+Descrição\\s+Data\\s+Observação")));
    EXPECT_TRUE(text.contains(QRegularExpression("\\b2\\s+Destino 2\\s+03/12/2026\\s+obs2")));
    if (GetParam().kind == db::BackendKind::Sqlite) test::keepPicture(path, "listing_landscape");
}

TEST_P(ListagemTest, AColumnThatDoesNotFitIsLeftOutAndItsNeighbourMovesLeft) {
    addRows(2);
    openQuery();
    // The third column would run from 781 to 1181 and is left out. That does not end the search
    // for columns: the weight after it is still tried, and takes the free place at 781.
    columns({{"CODIGO", "Código", 60}, {"DESCRICAO", "Descrição", 700}, {"OBS", "Observação", 400},
             {"PESO", "Peso", 80}});
    auto report = listing();
    EXPECT_EQ(report->orientation(), QPageLayout::Landscape);
    const Document doc = report->generate();
    EXPECT_EQ(doc.findText(0, "Observação"), nullptr);
    EXPECT_EQ(doc.findText(0, "obs1"), nullptr);
    const TextBox* peso = doc.findText(0, "Peso");
    ASSERT_NE(peso, nullptr);
    EXPECT_DOUBLE_EQ(peso->rect.left(), 1 + 60 + 10 + 700 + 10);
    EXPECT_NE(doc.findText(0, "10,25"), nullptr);
    // Heading and data text are dropped together, so both bands hold three of the four columns.
    EXPECT_EQ(report->ColumnHeaderBand1->printables().size(), 3u);
    EXPECT_EQ(report->DetailBand1->printables().size(), 3u);
}

TEST_P(ListagemTest, GridWithoutADatasetGivesAnEmptyReport) {
    ui::DBGrid bare;
    // The grid has a column but no data source, so there is no field to print and both bands stay
    // empty.
    bare.addColumn("CODIGO", "Código", 60);
    TF_Listagem5 report;
    report.CriaRelatorio(&bare);
    report.QRLabel1->text = "Listagem Vazia";
    EXPECT_TRUE(report.ColumnHeaderBand1->printables().empty());
    EXPECT_TRUE(report.DetailBand1->printables().empty());
    EXPECT_EQ(report.dataSet, nullptr);
    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.findText(0, "Código"), nullptr);
    EXPECT_NE(doc.findText(0, "Listagem Vazia"), nullptr);
    // The casts choose the overload, as a plain nullptr would fit more than one. A null grid or
    // view must leave a report that can still be generated.
    report.CriaRelatorio(static_cast<ui::DBGrid*>(nullptr));
    report.CriaRelatorio(static_cast<ui::TableView*>(nullptr));
    EXPECT_EQ(report.generate().pageCount(), 1);
}

TEST_P(ListagemTest, BadValuesStillRender) {
    addRow(1, db::Value("Ærø – Łódź – 東京 – ✓"), db::Value(1.5));
    // Null name and null weight: the row has to pass through layout without an error.
    addRow(2, db::Value(), db::Value());
    addRow(3, db::Value(std::string(2000, 'M')), db::Value(3));
    openQuery();
    columns({{"CODIGO", "Código", 60}, {"DESCRICAO", "Descrição", 200}, {"PESO", "Peso", 80}});
    auto report = listing();
    const Document doc = report->generate();
    // Found by its full length, so layout does not shorten the text. The box is 200 wide and
    // flagged to clip, which cuts the text when it is drawn.
    const TextBox* longText = doc.findText(0, QString(2000, 'M'));
    ASSERT_NE(longText, nullptr);
    EXPECT_TRUE(longText->clip);
    EXPECT_DOUBLE_EQ(longText->rect.width(), 200);
    if (!test::hasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString text = test::pdfText(test::writeTo(doc, dir, "bad.pdf"));
    EXPECT_TRUE(text.contains("Ærø – Łódź"));
    EXPECT_TRUE(text.contains(QRegularExpression("\\b3\\s+M{10,}")));
    // Clipped to its column: the weight of row 3 is still printed beside it.
    EXPECT_TRUE(text.contains(QRegularExpression("M+\\s+3\\b")));
}

TEST_P(ListagemTest, TheLogoIsReadOncePerReportAndAFailureIsIgnored) {
    addRows(60);
    openQuery();
    columns({{"CODIGO", "Código", 60}});
    int calls = 0;
    QImage logo(145, 47, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The routine is set for the whole program and not for one report. It captures calls and logo
    // by reference, so it must be replaced before they go out of scope.
    setCompanyLogoRoutine([&]() -> std::optional<QImage> {
        ++calls;
        return logo;
    });
    auto report = listing();
    Document doc = report->generate();
    // The same report laid out again: calls must stay at 1, so the report keeps the image between
    // the two runs.
    doc = report->generate();
    EXPECT_EQ(calls, 1);
    // 60 rows are more than one page holds, so the loop also checks that the logo is repeated on a
    // later page.
    ASSERT_GE(doc.pageCount(), 2);
    for (int p = 0; p < doc.pageCount(); ++p) {
        int pictures = 0;
        for (const auto& item : doc.pages[static_cast<std::size_t>(p)].items)
            if (const auto* picture = std::get_if<report::Picture>(&item)) {
                ++pictures;
                EXPECT_DOUBLE_EQ(picture->rect.height(), 61);
            }
        EXPECT_EQ(pictures, 1) << p;
    }

    // Three ways to have no logo: no value, an exception, and a null image. The lambdas have
    // different types, so the vector names their common one.
    for (auto routine : std::vector<CompanyLogoRoutine>{
             [] { return std::optional<QImage>(); },
             []() -> std::optional<QImage> { throw std::runtime_error("no logo table"); },
             []() { return std::optional<QImage>(QImage()); }}) {
        setCompanyLogoRoutine(routine);
        // A new report for each routine, because a report asks for its logo just once.
        auto other = listing();
        const Document plain = other->generate();
        for (const auto& item : plain.pages[0].items) EXPECT_FALSE(std::holds_alternative<report::Picture>(item));
        EXPECT_NE(plain.findText(0, "Listagem Destinos"), nullptr);
    }
    // Clears the routine so that the tests that follow do not call it.
    setCompanyLogoRoutine({});
}

// A table view and a data grid print the columns they show: a hidden one
// (empty for the rows it is hidden for) is left out and its neighbour takes
// its place; a title wider than its column is printed whole.
TEST_P(ListagemTest, GridsPrintTheColumnsTheyShowWithTheirTitlesWhole) {
    addRows(3);
    openQuery();
    const QString longTitle = QStringLiteral("Usuário Inativação");
    struct Expected {
        const char* title;
        double left;
        bool right;
    };
    // A failed ASSERT in here leaves the lambda and not the test, so the data grid is still
    // checked after a failure with the table view. The trace tells which of the two it was.
    auto check = [&](TF_Listagem5& report, bool tableView) {
        SCOPED_TRACE(tableView ? "table view" : "data grid");
        const Document doc = report.generate();
        EXPECT_EQ(doc.findText(0, "Observação"), nullptr);
        EXPECT_EQ(doc.findText(0, "obs2"), nullptr);
        // The title, 40 units wide in the grid, widens its column to hold it.
        const TextBox* title = doc.findText(0, longTitle);
        ASSERT_NE(title, nullptr);
        // Measured with the font the title was laid out in and in the layout's own unit, so the
        // two widths can be compared.
        const double needed = report::textWidth(doc.fonts[static_cast<std::size_t>(title->font)], longTitle, report::Unit::ScreenPixel);
        EXPECT_GE(title->rect.width(), needed);
        // The hidden column takes no room, so the title starts at 71 + 150 + 10 = 231. Its width
        // depends on the font, so the next column's place is worked out from the box.
        const double dataLeft = 231 + title->rect.width() + 10;
        // The table view aligns the name and the date to the right as well, while the data grid
        // does so for the code but not for these two.
        for (const Expected& e : {Expected{"Código", 1, true}, Expected{"Descrição", 71, tableView},
                                  Expected{"Data", dataLeft, tableView}}) {
            const TextBox* box = doc.findText(0, e.title);
            ASSERT_NE(box, nullptr) << e.title;
            EXPECT_DOUBLE_EQ(box->rect.left(), e.left) << e.title;
            EXPECT_EQ(bool(box->alignment & Qt::AlignRight), e.right) << e.title;
        }
        EXPECT_NE(doc.findText(0, "03/12/2026"), nullptr);
    };

    ui::TableView view;
    view.setDataSource(&source);
    view.addColumn("CODIGO", "Código", 60);
    view.addColumn("DESCRICAO", "Descrição", 150);
    view.addColumn("OBS", "Observação", 100)->setVisible(false);
    view.addColumn("PESO", longTitle, 40);
    view.addColumn("DATA", "Data", 90);
    TF_Listagem5 fromView;
    fromView.CriaRelatorio(&view);
    check(fromView, true);

    setGrid();
    columns({{"CODIGO", "Código", 60}, {"DESCRICAO", "Descrição", 150}, {"OBS", "Observação", 100}});
    grid->addColumn("PESO", longTitle, 40);
    grid->addColumn("DATA", "Data", 90);
    // Index 2 is OBS, counted from 0 in the order the columns were added.
    grid->column(2)->setVisible(false);
    TF_Listagem5 fromGrid;
    fromGrid.CriaRelatorio(grid.get());
    check(fromGrid, false);
}

TEST_P(ListagemTest, BandedTableViewPrintsOnlyItsVisibleColumns) {
    addRows(3);
    openQuery();
    ui::BandedTableView view;
    view.setDataSource(&source);
    ui::GridBand* main = view.addBand("Destino");
    ui::GridBand* more = view.addBand("Outros");
    view.addColumn(main, "CODIGO", "Código", 60);
    view.addColumn(main, "DESCRICAO", "Descrição", 150)->setVisible(false);
    view.addColumn(more, "PESO", "Peso", 80);
    // With the name hidden the weight moves up to 71, and this column follows at 71 + 80 + 10 =
    // 161, across the border between the two bands.
    view.addColumn(more, "OBS", "Observação", 100);
    TF_Listagem5 report;
    report.CriaRelatorio(&view);
    const Document doc = report.generate();
    EXPECT_EQ(doc.findText(0, "Descrição"), nullptr);
    EXPECT_EQ(doc.findText(0, "Destino 1"), nullptr);
    ASSERT_NE(doc.findText(0, "Peso"), nullptr);
    EXPECT_DOUBLE_EQ(doc.findText(0, "Peso")->rect.left(), 71);
    EXPECT_DOUBLE_EQ(doc.findText(0, "Observação")->rect.left(), 161);
    EXPECT_TRUE(doc.findText(0, "Observação")->alignment & Qt::AlignRight);
    // The weight of row 2: 2 * 10.25 = 20.5, printed with a decimal comma.
    EXPECT_NE(doc.findText(0, "20,5"), nullptr);

    // A view with a column but no data source gives no headings, like the bare grid.
    ui::BandedTableView empty;
    empty.addColumn(empty.addBand("B"), "CODIGO", "Código", 60);
    TF_Listagem5 none;
    none.CriaRelatorio(&empty);
    EXPECT_TRUE(none.ColumnHeaderBand1->printables().empty());
}

// The backend's name ends each test's name. The PostgreSQL tests are always listed, and skip
// themselves in SetUp when no URL is set.
INSTANTIATE_TEST_SUITE_P(Backends, ListagemTest,
                         ::testing::Values(BackendCase{"Sqlite", db::BackendKind::Sqlite},
                                           BackendCase{"Postgres", db::BackendKind::Postgres}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
