#pragma once
// Helpers of the report tests: PDF text through pdftotext, page pictures
// through pdftoppm, and a folder for what is worth looking at afterwards.
#include "platform/report/document.h"
#include "platform/report/painter.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vorna::test {

inline bool hasTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// The text of a PDF, laid out as on the page; pages end with a form feed.
inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                 path, QStringLiteral("-")});
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QStringList pdfPages(const QString& path) {
    QStringList pages = pdfText(path).split(QChar(0x0C));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Writes the document to a PDF in `dir` and returns the path.
inline QString writeTo(const report::Document& document, const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    report::writePdf(document, path);
    return path;
}

// The folder for pictures of pages and windows.
inline QString artifactsDir() {
#ifdef VORNA_TEST_ARTIFACTS
    const QString dir = QStringLiteral(VORNA_TEST_ARTIFACTS);
#else
    const QString dir = QDir::temp().filePath(QStringLiteral("vorna-report-artifacts"));
#endif
    QDir().mkpath(dir);
    return dir;
}

// Renders the first page of a PDF to a PNG in the artifacts folder.
inline void keepPicture(const QString& pdf, const QString& name) {
    if (!hasTool("pdftoppm")) return;
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), pdf, QDir(artifactsDir()).filePath(name)});
}

}  // namespace vorna::test
