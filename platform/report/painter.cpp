/*
 * Paints laid-out pages on a device and takes them to a printer or a PDF file, with the dialogs
 * that ask where to. paintPage is the common step: it replays one page's primitives through a
 * Mapping from report units to device pixels, while its callers break the pages. saveWithDialog
 * serves each kind of output file: it asks for a path, runs the given writer under a progress
 * dialog and remembers the folder. The installed OutputChooser can take the place of the dialogs
 * that pick a printer or path.
 */
#include "platform/report/painter.h"

#include "platform/report/translations.h"
#include "platform/ui/file_browsing.h"
#include "platform/ui/messages.h"
#include "platform/ui/progress_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace vorna::report {

namespace {

// Translations are looked up under this fixed context, so a translation must carry these texts
// under the same name.
QString tr(const char* text) { return QCoreApplication::translate("vorna::report::Output", text); }

// Device pixels per unit and the paper-corner offset of the printable area.
struct Mapping {
    double scale;
    QPointF origin;

    // A point is scaled and shifted by the margins, while a rectangle's size below is only scaled.
    QPointF map(QPointF p) const { return origin + p * scale; }
    QRectF map(const QRectF& r) const { return QRectF(map(r.topLeft()), r.size() * scale); }
};

Mapping mappingFor(const Document& document, const QPainter& painter) {
    // The horizontal resolution serves both axes. At 300 dpi with 100 units to the inch, one unit
    // is 3 device pixels.
    const double dpi = painter.device()->logicalDpiX();
    const double dpmm = dpi / kMmPerInch;
    return {dpi / unitsPerInch(document.unit),
            QPointF(document.marginsMm.left() * dpmm, document.marginsMm.top() * dpmm)};
}

// An unstretched image keeps its own size from the box's top left corner, whatever the size of the
// box.
void paintPicture(const Picture& picture, const QRectF& box, QPainter& painter) {
    if (!picture.stretch) {
        painter.drawImage(box.topLeft(), picture.image);
        return;
    }
    QSizeF size = picture.image.size();
    // An image of 200 by 100 in a box of 100 by 100 is drawn 100 by 50, at the top of the box.
    size.scale(box.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(box.topLeft(), size), picture.image);
}

OutputChooser& chooser() {
    // Made on first use and kept while the program runs; setOutputChooser and the dialogs below
    // share it.
    static OutputChooser installed;
    return installed;
}

bool defaultChoosePrinter(QPrinter& printer, QWidget* parent) {
    ui::keepFileViewsFromReadingFiles();
    QPrintDialog dialog(&printer, parent);
    // Its file name completer lists the home folder as the dialog is made.
    ui::useNameOnlyIcons(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

QString defaultChoosePath(QWidget* parent, const QString& proposedPath, OutputKind kind) {
    if (kind == OutputKind::Csv)
        return ui::askSaveFileName(parent, tr("Salvar como CSV"), proposedPath, tr("Arquivos CSV (*.csv)"));
    return ui::askSaveFileName(parent, tr("Salvar como PDF"), proposedPath, tr("Arquivos PDF (*.pdf)"));
}

// The folder a report was last saved in, for the next one.
QString& lastOutputFolder() {
    // Empty until a first save succeeds.
    static QString folder;
    return folder;
}

}  // namespace

ReportError cannotWriteError(const QString& path, const QString& reason) {
    // Both values go in with one arg call, so a "%2" within the path is not taken for the place of
    // the reason.
    return ReportError(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason).toStdString());
}

void paintPage(const Document& document, int index, QPainter& painter) {
    if (index < 0 || index >= document.pageCount()) return;
    const Mapping m = mappingFor(document, painter);
    // No font has index -1, so the first text sets its font; after that the painter's font changes
    // only when the index does.
    int currentFont = -1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Primitive& item : document.pages[static_cast<std::size_t>(index)].items) {
        if (const auto* text = std::get_if<TextBox>(&item)) {
            if (text->text.isEmpty()) continue;
            if (text->font != currentFont && text->font < static_cast<int>(document.fonts.size())) {
                painter.setFont(document.fonts[static_cast<std::size_t>(text->font)]);
                currentFont = text->font;
            }
            painter.setPen(QColor(text->color));
            // Alignment and word wrap share one set of flags in Qt's drawText.
            const int flags = static_cast<int>(text->alignment) | (text->wordWrap ? Qt::TextWordWrap : 0);
            // Qt clips a text that does not fit its rectangle.
            painter.drawText(m.map(text->rect), flags, text->text);
        } else if (const auto* line = std::get_if<Line>(&item)) {
            // The width is scaled by the same factor as the positions, so a line keeps its weight
            // relative to the page on each device.
            painter.setPen(QPen(QColor(line->color), line->width * m.scale));
            painter.drawLine(m.map(line->from), m.map(line->to));
        } else if (const auto* box = std::get_if<Box>(&item)) {
            // No outline needs an explicit NoPen, because Qt draws a pen of width 0 as a line one
            // pixel wide.
            painter.setPen(box->penWidth > 0 ? QPen(QColor(box->penColor), box->penWidth * m.scale)
                                             : QPen(Qt::NoPen));
            painter.setBrush(box->filled ? QBrush(QColor(box->fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(m.map(box->rect));
            painter.setBrush(Qt::NoBrush);
        } else if (const auto* picture = std::get_if<Picture>(&item)) {
            paintPicture(*picture, m.map(picture->rect), painter);
        }
    }
    painter.restore();
}

void printDocument(const Document& document, QPrinter& printer) {
    // Page setup comes before begin, so that it holds from the first page. With the full page as
    // the painting area, the origin is the paper's corner, to which paintPage adds the margins.
    printer.setFullPage(true);
    printer.setPageLayout(document.pageLayout());
    printer.setDocName(document.title);
    QPainter painter;
    if (!painter.begin(&printer)) throw ReportError(tr("Não foi possível iniciar a impressão.").toStdString());
    for (int i = 0; i < document.pageCount(); ++i) {
        // The first page is there once painting begins; a break before it would print a blank
        // sheet.
        if (i > 0) printer.newPage();
        paintPage(document, i, painter);
    }
    painter.end();
}

bool writePdf(const Document& document, const QString& path, const Progress& progress) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw cannotWriteError(path, file.errorString());
    {
        // The writer and painter live in this inner block, so both are done with the file before
        // it is committed.
        QPdfWriter writer(&file);
        writer.setPageLayout(document.pageLayout());
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("VORNA - Sistemas Corporativos"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            throw cannotWriteError(path, file.errorString());
        }
        for (int i = 0; i < document.pageCount(); ++i) {
            if (i > 0) writer.newPage();
            paintPage(document, i, painter);
            if (progress && !progress(i + 1, document.pageCount(), i + 1)) {
                // The temporary file goes with the save file; the target is untouched.
                file.cancelWriting();
                painter.end();
                return false;
            }
        }
        // Ending the painter writes the closing part of the PDF, which must be in the file before
        // the commit.
        painter.end();
    }
    // The finished file takes the target's place here, and a failure at this step is reported like
    // a failed open.
    if (!file.commit()) throw cannotWriteError(path, file.errorString());
    return true;
}

// Handing back the previous chooser lets the caller restore it later. A function left unset in the
// new one brings back the default dialog for that choice.
OutputChooser setOutputChooser(OutputChooser next) {
    OutputChooser previous = std::move(chooser());
    chooser() = std::move(next);
    return previous;
}

bool printWithDialog(const Document& document, QWidget* parent) {
    useReportTranslations();
    QPrinter printer(QPrinter::HighResolution);
    // The dialog starts from the document's paper and orientation. printDocument sets the layout
    // again afterwards, so a different paper picked in the dialog gives way to the document's.
    printer.setPageLayout(document.pageLayout());
    printer.setDocName(document.title);
    const auto& choose = chooser().choosePrinter ? chooser().choosePrinter : defaultChoosePrinter;
    if (!choose(printer, parent)) return false;
    printDocument(document, printer);
    return true;
}

namespace {

// An empty result means that the user cancelled or declined to replace a file.
QString askOutputPath(QWidget* parent, const QString& title, OutputKind kind) {
    const QString extension = kind == OutputKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".pdf");
    const auto& installed = kind == OutputKind::Csv ? chooser().chooseCsvPath : chooser().choosePdfPath;
    // A title of blanks only counts as no title.
    QString name = title.trimmed().isEmpty() ? QStringLiteral("relatorio") : title.trimmed();
    // A slash would be read as a folder: "Entradas/Saídas" is proposed as "Entradas-Saídas".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString folder = lastOutputFolder();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The remembered folder may have gone since the last save; the home folder then stands in.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(name + extension);
    QString path = installed ? installed(parent, proposed) : defaultChoosePath(parent, proposed, kind);
    if (path.isEmpty()) return {};
    // Case does not matter: "x.PDF" stays as it is, while "x" becomes "x.pdf" and "dados.txt"
    // saved as CSV becomes "dados.txt.csv".
    if (!path.endsWith(extension, Qt::CaseInsensitive)) {
        path += extension;
        // The file dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(path) &&
            ui::messages().askYesNo(tr("O arquivo \"%1\" já existe. Deseja substituí-lo?").arg(QDir::toNativeSeparators(path)),
                                    {}, ui::MessageIcon::Warning) != ui::mrYes)
            return {};
    }
    return path;
}

}  // namespace

bool saveWithDialog(QWidget* parent, const QString& title, OutputKind kind, const OutputWriter& write) {
    useReportTranslations();
    const QString path = askOutputPath(parent, title, kind);
    // Cancelling ends here, before a progress dialog is made or the writer is called.
    if (path.isEmpty()) return false;
    const bool csv = kind == OutputKind::Csv;
    ui::ProgressDialog progress(parent, csv ? tr("Salvar como CSV") : tr("Salvar como PDF"),
                                csv ? tr("Gravando a linha %1 de %2...") : tr("Gravando a página %1 de %2..."));
    // The writer reports through this function, and a false from the dialog's step tells it to
    // stop. A stopped or failing write leaves the remembered folder as it was, since that is set
    // after success.
    if (!write(path, [&](int done, int total, int count) { return progress.step(done, total, count); })) return false;
    lastOutputFolder() = QFileInfo(path).absolutePath();
    return true;
}

bool savePdfWithDialog(const Document& document, QWidget* parent) {
    // The document's title becomes the proposed file name.
    return saveWithDialog(parent, document.title, OutputKind::Pdf, [&](const QString& path, const Progress& progress) {
        return writePdf(document, path, progress);
    });
}

}  // namespace vorna::report
