// The report engine: bands laid out into pages of primitives (checked without
// painting), and the same pages painted to PDF.
#include "report_support.h"

#include "platform/db/dataset/client_dataset.h"
#include "platform/report/painter.h"
#include "platform/report/report.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::report;
using db::FieldType;

namespace {

// Checks the report engine in two stages over a small in-memory dataset. Most tests build a
// dataset and a report, call generate() and look up text boxes in the resulting Document,
// comparing their positions with sums of band heights and offsets. The ReportPdf tests hand such a
// Document to the PDF writer and read the file back with pdftotext. The report holds only a
// pointer to its dataset, so each test declares the dataset first and keeps it alive through
// generate(). Coordinates start inside the margins, in the report's unit.
class Items : public db::ClientDataSet {
public:
    explicit Items(int rows) : ClientDataSet("Items") {
        addFieldDef("ID", FieldType::Integer);
        addFieldDef("NOME", FieldType::Text, 4000);
        addFieldDef("PESO", FieldType::Float);
        open();
        fieldByName("PESO").setDisplayFormat("#,##0.00");
        // Row i weighs 1000.5 * i, so with the format above row 1 prints as "1.000,50" and row 60
        // as "60.030,00".
        for (int i = 1; i <= rows; ++i) add(i, "Item " + std::to_string(i), 1000.5 * i);
    }
    // An empty nome leaves the field unset in the new row. The weight is a db::Value and not a
    // double, so that a default-constructed one can stand for null.
    void add(int id, const std::string& nome, db::Value peso) {
        append();
        fieldByName("ID").setAsInteger(id);
        if (!nome.empty()) fieldByName("NOME").setAsString(nome);
        fieldByName("PESO").setValue(peso);
        post();
    }
};

// A designed report in millimetres: header, detail of two fields, footer with the page number.
struct MmReport {
    Report report;
    // Pointers to the parts, so that a test can change a band or a text between construction and
    // generate().
    Band* header;
    Band* detail;
    Band* footer;
    DBText* nome;
    DBText* peso;
    SysData* page;

    explicit MmReport(db::DataSet* data) {
        report.unit = Unit::Millimetre;
        report.marginsMm = QMarginsF(6.35, 6.35, 6.35, 6.35);
        report.dataSet = data;
        header = report.addBand(BandType::PageHeader, 20, "Header");
        auto* title = report.addText<Label>(*header, "Title", 50, 5);
        title->text = "Relação de Itens";
        detail = report.addBand(BandType::Detail, 5, "Detail");
        nome = report.addText<DBText>(*detail, "Nome", 10, 0);
        nome->dataField = "NOME";
        // Without automatic sizing the box stays 60 mm wide whatever the text, which the clipping
        // test relies on.
        nome->autoSize = false;
        nome->width = 60;
        peso = report.addText<DBText>(*detail, "Peso", 100, 0);
        peso->dataField = "PESO";
        peso->autoSize = false;
        peso->width = 30;
        // The box runs from 100 to 100 + 30, so the right edge of the numbers is at 130.
        peso->alignment = Qt::AlignRight;
        footer = report.addBand(BandType::PageFooter, 8, "Footer");
        page = report.addText<SysData>(*footer, "Page", 150, 1);
        page->data = SysData::Kind::PageNumber;
        // For a page number the text is a prefix: page 1 prints "Pag.: 1".
        page->text = "Pag.: ";
    }
};

TEST(ReportLayout, BandsFlowDownThePageAndBreakBeforeTheFooter) {
    Items items(100);
    MmReport r(&items);
    const Document doc = r.report.generate();
    const double content = 297 - 2 * 6.35;
    // The content is 297 - 12.7 = 284.3 mm high. Less the header's 20 and the footer's 8 that
    // leaves 256.3, room for 51 whole rows of 5 mm. The division below rounds up: (100 + 50) / 51
    // gives 2 pages.
    const int perPage = static_cast<int>((content - 20 - 8) / 5);
    ASSERT_EQ(doc.pageCount(), (100 + perPage - 1) / perPage);
    EXPECT_EQ(doc.unit, Unit::Millimetre);

    // Page 1: header at the top, rows one under the other, footer at the bottom.
    EXPECT_DOUBLE_EQ(doc.findText(0, "Relação de Itens")->rect.top(), 5);
    const TextBox* first = doc.findText(0, "Item 1");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->rect.left(), 10);
    EXPECT_DOUBLE_EQ(first->rect.top(), 20);
    EXPECT_DOUBLE_EQ(doc.findText(0, "Item 2")->rect.top(), 25);
    // The footer is fixed to the bottom of the content, not to the last row: 284.3 - 8 + 1 =
    // 277.3.
    EXPECT_DOUBLE_EQ(doc.findText(0, "Pag.: 1")->rect.top(), content - 8 + 1);
    // Right-aligned number in its box, with the field's display format.
    const TextBox* weight = doc.findText(0, "1.000,50");
    ASSERT_NE(weight, nullptr);
    EXPECT_TRUE(weight->alignment & Qt::AlignRight);
    EXPECT_DOUBLE_EQ(weight->rect.right(), 130);

    // Page 2 starts with the header and the next row; every page has its number.
    const QString next = QStringLiteral("Item %1").arg(perPage + 1);
    ASSERT_NE(doc.findText(1, next), nullptr);
    EXPECT_DOUBLE_EQ(doc.findText(1, next)->rect.top(), 20);
    EXPECT_EQ(doc.findText(0, next), nullptr);
    for (int p = 0; p < doc.pageCount(); ++p)
        EXPECT_NE(doc.findText(p, QStringLiteral("Pag.: %1").arg(p + 1)), nullptr) << p;
}

TEST(ReportLayout, WithoutRowsOrDatasetOnePageOfHeaderAndFooter) {
    Items empty(0);
    // An open dataset without rows and no dataset at all have to give the same result. The casts
    // give both list entries one type.
    for (db::DataSet* data : {static_cast<db::DataSet*>(&empty), static_cast<db::DataSet*>(nullptr)}) {
        MmReport r(data);
        const Document doc = r.report.generate();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_NE(doc.findText(0, "Relação de Itens"), nullptr);
        EXPECT_NE(doc.findText(0, "Pag.: 1"), nullptr);
        // The title and the page number only; no empty detail row is laid out.
        EXPECT_EQ(doc.texts(0).size(), 2u);
    }
}

TEST(ReportLayout, BandEventsCanLeaveABandOutAndSummaryFollowsTheLastRow) {
    Items items(3);
    MmReport r(&items);
    int detailCalls = 0;
    // Turns down the second row only. The counter also shows that the event runs once for each
    // row, printed or not.
    r.detail->BeforePrint = [&](Band&, bool& print) { print = ++detailCalls != 2; };
    // Added after the footer, yet printed right below the last row: the band's type decides its
    // place, not the order of adding.
    Band* summary = r.report.addBand(BandType::Summary, 6, "Summary");
    r.report.addText<Label>(*summary, "Total", 10, 0)->text = "Fim";
    const Document doc = r.report.generate();
    EXPECT_EQ(detailCalls, 3);
    EXPECT_NE(doc.findText(0, "Item 1"), nullptr);
    EXPECT_EQ(doc.findText(0, "Item 2"), nullptr);
    ASSERT_NE(doc.findText(0, "Item 3"), nullptr);
    // The band left out takes no height, so row 3 moves up to where row 2 would be (20 + 5), and
    // the summary follows at 30.
    EXPECT_DOUBLE_EQ(doc.findText(0, "Item 3")->rect.top(), 25);
    EXPECT_DOUBLE_EQ(doc.findText(0, "Fim")->rect.top(), 30);
}

TEST(ReportLayout, StretchingTextGrowsItsBandAndAnOverlongOneIsCutAtThePageEnd) {
    Items items(0);
    // Three rows for three cases: a text of several lines that still fits a page, one far longer
    // than a page, and a short one showing that the layout carries on afterwards.
    std::string several;
    for (int i = 0; i < 60; ++i) several += "texto ";
    items.add(1, several + "fim", 1);
    std::string huge;
    for (int i = 0; i < 4000; ++i) huge += "palavra ";
    items.add(2, huge, 2);
    items.add(3, "curto", 3);
    MmReport r(&items);
    r.nome->wordWrap = true;
    r.nome->autoStretch = true;

    const Document doc = r.report.generate();
    const TextBox* first = nullptr;
    for (const TextBox* box : doc.texts(0))
        if (box->text.endsWith("fim")) first = box;
    ASSERT_NE(first, nullptr);
    // The band was designed 5 mm high, so anything above that means it grew with its text.
    EXPECT_GT(first->rect.height(), 5);
    EXPECT_FALSE(first->clip);
    ASSERT_GE(doc.pageCount(), 3);
    // The overlong text fills a page of its own, cut, and the report goes on.
    const TextBox* cut = nullptr;
    for (const TextBox* box : doc.texts(1))
        if (box->text.startsWith("palavra")) cut = box;
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->clip);
    // The cut box may reach down to the footer's top, 284.3 - 8 = 276.3, and no further; the small
    // allowance is for rounding.
    EXPECT_LE(cut->rect.bottom(), 297 - 2 * 6.35 - 8 + 1e-6);
    EXPECT_NE(doc.findText(2, "curto"), nullptr);
}

TEST(ReportLayout, TextsThatDoNotFitAreMarkedToClipAndNullsPrintNothing) {
    Items items(0);
    items.add(1, std::string(300, 'W'), db::Value());
    MmReport r(&items);
    const Document doc = r.report.generate();
    // The box keeps the whole text and its designed width; the clip flag leaves the cutting to the
    // painter.
    const TextBox* wide = doc.findText(0, QString(300, 'W'));
    ASSERT_NE(wide, nullptr);
    EXPECT_TRUE(wide->clip);
    EXPECT_DOUBLE_EQ(wide->rect.width(), 60);
    int weights = 0;
    // The weight is recognised by its left edge, set to exactly 100. A null value still yields a
    // box, but with empty text.
    for (const TextBox* box : doc.texts(0))
        if (box->rect.left() == 100) {
            ++weights;
            EXPECT_TRUE(box->text.isEmpty());
        }
    EXPECT_EQ(weights, 1);
}

TEST(ReportLayout, AutoSizedRightAlignedTextKeepsItsRightEdge) {
    Report report;
    Band* band = report.addBand(BandType::PageHeader, 30);
    auto* label = report.addText<Label>(*band, "L", 100, 0);
    label->text = "Título";
    // The designed box ends at 100 + 200 = 300. Automatic sizing narrows it to the text's width,
    // and right alignment means the left edge moves while the right one stays.
    label->width = 200;
    label->alignment = Qt::AlignRight;
    const Document doc = report.generate();
    const TextBox* box = doc.findText(0, "Título");
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->rect.right(), 300, 1e-6);
    EXPECT_NEAR(box->rect.width(), textWidth(label->font, "Título", Unit::ScreenPixel), 1e-6);
}

TEST(ReportLayout, ShapesFramesBackgroundsAndPictures) {
    Report report;  // 96 per inch, A4 portrait, 10 mm margins
    Band* band = report.addBand(BandType::PageHeader, 40);
    band->color = QColor(0xC0, 0xC0, 0xC0);
    band->frame.top = true;
    auto* line = band->add<Shape>("Line");
    line->top = 30;
    line->height = 6;  // no width: the band's
    auto* missing = band->add<Image>("NoLogo");
    missing->width = 145;
    missing->height = 47;
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    auto* image = band->add<Image>("Logo");
    image->picture = logo;
    image->left = 5;
    image->width = 145;
    // From top 0 in a band of 40, a height of 60 would run past the band; the picture comes out 40
    // high.
    image->height = 60;  // cut at the band's height

    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    int boxes = 0, lines = 0, pictures = 0;
    for (const Primitive& item : doc.pages[0].items) {
        if (const auto* b = std::get_if<Box>(&item)) {
            ++boxes;
            EXPECT_EQ(b->fill, qRgb(0xC0, 0xC0, 0xC0));
            EXPECT_NEAR(b->rect.width(), report.contentWidth(), 1e-9);
        } else if (std::holds_alternative<Line>(item)) {
            ++lines;
        } else if (const auto* p = std::get_if<Picture>(&item)) {
            ++pictures;
            EXPECT_DOUBLE_EQ(p->rect.left(), 5);
            EXPECT_DOUBLE_EQ(p->rect.height(), 40);
        }
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(lines, 2);  // the shape and the frame's top
    EXPECT_EQ(pictures, 1);  // the empty image draws nothing
    // A4 is 210 mm wide; less two margins of 10 that is 190 mm, or about 718.1 units at 96 per
    // inch.
    EXPECT_NEAR(report.contentWidth(), 190 / 25.4 * 96, 1e-9);
}

class ReportPdf : public ::testing::Test {
protected:
    // A skip or a failed ASSERT in SetUp keeps the test body from running. GoogleTest builds a new
    // fixture for each test, so each one starts with an empty folder of its own.
    void SetUp() override {
        if (!test::hasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

TEST_F(ReportPdf, PaintsEveryPageWithItsTextsIncludingOnesOutsideLatin1) {
    Items items(60);
    items.add(61, "Ærøskøbing – Łódź – Ελλάδα", 1);
    MmReport r(&items);
    const Document doc = r.report.generate();
    const QString path = test::writeTo(doc, dir, "items.pdf");
    const QStringList pages = test::pdfPages(path);
    ASSERT_EQ(pages.size(), doc.pageCount());
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains("Relação de Itens")) << p;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Pag.: %1").arg(p + 1))) << p;
    }
    const QString all = pages.join("\n");
    // The space after the number keeps "Item 1" from being found inside "Item 10".
    for (int i = 1; i <= 60; ++i) EXPECT_TRUE(all.contains(QStringLiteral("Item %1 ").arg(i))) << i;
    EXPECT_TRUE(all.contains("Ærøskøbing – Łódź – Ελλάδα"));
    EXPECT_TRUE(all.contains("60.030,00"));
    test::keepPicture(path, "engine_items");
}

TEST_F(ReportPdf, APathThatCannotBeWrittenRaisesAndLeavesNoFile) {
    Items items(3);
    MmReport r(&items);
    const Document doc = r.report.generate();
    // Two causes of failure are tried: folders that do not exist, and below, a path that treats a
    // plain file as a folder.
    const QString missingFolder = dir.filePath("no/such/folder/out.pdf");
    EXPECT_THROW(writePdf(doc, missingFolder), ReportError);
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    // Under a file instead of a folder (refused whatever the rights): the message names the file.
    const QString plain = dir.filePath("plain.txt");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString target = plain + "/out.pdf";
    try {
        writePdf(doc, target);
        ADD_FAILURE() << "no error";
    } catch (const ReportError& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(target));
    }
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plain.txt"});
}

TEST_F(ReportPdf, AnExistingFileIsReplacedOnlyByAWholeReport) {
    const QString path = dir.filePath("kept.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Items items(2);
    MmReport r(&items);
    // writePdf() replaces an existing file without a question; asking the user first belongs to
    // the preview form. The single directory entry below shows that no temporary file remains
    // beside the result.
    writePdf(r.report.generate(), path);
    EXPECT_TRUE(test::pdfText(path).contains("Item 2"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
