// The destination list's "&Imprime": its preview saves the list as CSV, with
// the titles of the columns the grid shows, in the grid's order, and a line
// for each row the list shows.
#include "tests/destination/screen_fixture.h"

#include "framework/preview.h"
#include "platform/report/painter.h"
#include "platform/ui/data/db_grid.h"

#include <QFile>
#include <QTemporaryDir>

namespace vorna::destination::test {
namespace {

using DestinationListingCsv = ScreenTest;

TEST_P(DestinationListingCsv, ThePreviewOfTheListSavesItAsCsv) {
    TF_DestinoAbate& list = abreModeless();
    ASSERT_GT(list.MainTable->rowCount(), 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("destinos.csv"));
    report::ScopedOutputChooser chooser({{}, {}, [&](QWidget*, const QString&) { return path; }});
    bool enabled = false;
    runner_.queue([&](ui::Form& form) {
        auto& preview = dynamic_cast<framework::TF_Preview&>(form);
        enabled = preview.B_SalvarCSV->isEnabled();
        preview.B_SalvarCSV->click();
        preview.close();
    });
    list.B_Print->click();
    EXPECT_TRUE(enabled);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    QStringList titles;
    // The columns the grid shows: the inactivation's columns are hidden for active rows.
    for (int i = 0; i < list.DBGrid1->columnCount(); ++i)
        if (list.DBGrid1->column(i)->visible()) titles << list.DBGrid1->column(i)->title();
    EXPECT_EQ(titles.size(), 3);
    const QChar separator = lines.first().contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    EXPECT_EQ(lines.first().split(separator), titles);
    EXPECT_EQ(lines.size(), list.MainTable->rowCount() + 2) << "title line, rows, the last line's end";
    EXPECT_TRUE(scripted_.texts().isEmpty()) << scripted_.texts().join('\n').toStdString();
}

VORNA_FOR_EACH_BACKEND(DestinationListingCsv);

}  // namespace
}  // namespace vorna::destination::test
