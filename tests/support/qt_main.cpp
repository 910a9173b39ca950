// main() of the GUI test programs: a QApplication (offscreen unless a
// platform is chosen) around GoogleTest. What the forms remember of a user
// (QSettings) lives in a folder of the run's own and starts empty for each
// test, so that no test sees what another, or the person running them, left.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

class FreshSettings final : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettings(QString folder) : folder_(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override { QDir(folder_).removeRecursively(); }

private:
    QString folder_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir settings;
    const QString folder = settings.filePath(QStringLiteral("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(folder));
    return RUN_ALL_TESTS();
}
