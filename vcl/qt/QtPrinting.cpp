// Printing a page: the system's print dialog (CUPS printers and a PDF file), and PDF output that
// never leaves a half-written file behind.
#include "vcl/qt/QtBackend.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace vcl::qt {
namespace {

QFont PrintFont(const TFont& font) {
    QFont qfont;
    qfont.setFamilies(FamiliesFor(font.Name));
    qfont.setPointSizeF(font.Height < 0 ? -font.Height : font.Height);
    qfont.setBold(font.Bold);
    return qfont;
}

// Paints one page in millimetres onto a device that has the A4 page's full area.
void PaintPage(QPainter& painter, const TPrintPage& job, const QRectF& paperPixels) {
    const double scale = paperPixels.width() / A4WidthMm; // device pixels per millimetre
    auto toDevice = [&](const TPointMm& p) {
        return QPointF(paperPixels.left() + p.X * scale, paperPixels.top() + p.Y * scale);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TPrintPolyline& line : job.Lines) {
        QPen pen(Qt::black);
        pen.setWidthF(line.WidthMm * scale);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        QPolygonF polygon;
        for (const TPointMm& point : line.Points)
            polygon << toDevice(point);
        painter.drawPolyline(polygon);
    }
    for (const TPrintText& text : job.Texts) {
        QFont font = PrintFont(text.Font);
        painter.setFont(font);
        painter.setPen(ToQColor(text.Font.Color));
        const QFontMetricsF metrics(font, painter.device());
        const QPointF origin = toDevice(text.At);
        painter.drawText(QPointF(origin.x(), origin.y() + metrics.ascent()), ToQString(text.Text));
    }
}

// Every page of the job, each on a new sheet.
void PaintPages(QPainter& painter, QPagedPaintDevice& device, const TPrintJob& job,
                const QRectF& paperPixels) {
    for (std::size_t i = 0; i < job.Pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            throw EPrintError(PrintFailedMessage);
        PaintPage(painter, job.Pages[i], paperPixels);
    }
}

void PaintOn(QPrinter& printer, const TPrintJob& job) {
    printer.setDocName(ToQString(job.Title));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrintError(PrintNotStartedMessage);
    PaintPages(painter, printer, job, printer.paperRect(QPrinter::DevicePixel));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw EPrintError(PrintFailedMessage);
}

// The page as the bytes of a PDF file, made in memory.
QByteArray PdfBytes(const TPrintJob& job) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(ToQString(job.Title));
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EPrintError("PDF を作れませんでした。");
    PaintPages(painter, writer, job, writer.pageLayout().fullRectPixels(writer.resolution()));
    if (!painter.end())
        throw EPrintError("PDF を作れませんでした。");
    return buffer.data();
}

} // namespace

// PDF output goes through a QSaveFile: a temporary file beside the target that replaces it in one
// rename, keeping the permissions of the file it replaces (a new file gets the umask's). The
// file is opened first, so that a folder that cannot take it is reported before the work.
// Every byte is written and flushed here and each step checked: QSaveFile::commit (Qt 6.4) links
// the file into place even when the flush it does first fails, and a short write past a full
// disk returns no error of its own.
void PrintToPdfFile(const TPrintJob& job, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EPrintError("PDF ファイルを書き込めません: " + FromQString(path) + "（" +
                          FromQString(file.errorString()) + "）");
    const QByteArray pdf = PdfBytes(job);
    if (file.write(pdf) != pdf.size() || !file.flush() || !file.commit())
        throw EPrintError("PDF ファイルを書き込めませんでした。ディスクの空きを確かめてください: " +
                          FromQString(path) + "（" + FromQString(file.errorString()) + "）");
}

bool QtPrintWithDialog(TForm* owner, const TPrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(ToQString(job.Title));
    QWidget* ownerWindow = owner ? WidgetOf(*owner) : nullptr;
    QPrintDialog dialog(&printer, ownerWindow);
    dialog.setObjectName(QStringLiteral("TarvokPrintDialog"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ReturnActivation(ownerWindow);
    if (!accepted)
        return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        PrintToPdfFile(job, printer.outputFileName());
        return true;
    }
    PaintOn(printer, job);
    return true;
}

} // namespace vcl::qt
