// Printing a page: the system's print dialog (CUPS printers and a PDF file), and PDF output that
// never leaves a half-written file behind.
#include "vcl/qt/QtBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

namespace vcl::qt {
namespace {

QFont PrintFont(const TFont& font) {
    QFont qfont;
    qfont.setFamilies(FamiliesFor(font.Name));
    qfont.setPointSizeF(font.Height < 0 ? -font.Height : font.Height);
    qfont.setBold(font.Bold);
    return qfont;
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// Paints the page in millimetres onto a device that has the A4 page's full area.
void PaintPage(QPainter& painter, const TPrintJob& job, const QRectF& paperPixels) {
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

void PaintOn(QPrinter& printer, const TPrintJob& job) {
    printer.setDocName(ToQString(job.Title));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrintError("印刷を始められませんでした。プリンターまたは出力先を確かめてください。");
    PaintPage(painter, job, printer.paperRect(QPrinter::DevicePixel));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw EPrintError("印刷に失敗しました。");
}

// PDF output goes to a temporary file beside the target and replaces it only when complete.
void PaintToPdf(QPrinter& printer, const TPrintJob& job, const QString& path) {
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.tarvok-XXXXXX.pdf"));
    if (!temporary.open())
        throw EPrintError("PDF ファイルを書き込めません: " + FromQString(path));
    temporary.close();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temporary.fileName());
    PaintOn(printer, job);
    if (QFile::exists(path) && !QFile::remove(path))
        throw EPrintError("PDF ファイルを置き換えられません: " + FromQString(path));
    if (!temporary.rename(path))
        throw EPrintError("PDF ファイルを書き込めません: " + FromQString(path));
    temporary.setAutoRemove(false);
}

} // namespace

void PrintToPdfFile(const TPrintJob& job, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    PaintToPdf(printer, job, path);
}

bool QtPrintWithDialog(TForm* owner, const TPrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(ToQString(job.Title));
    QPrintDialog dialog(&printer, owner ? WidgetOf(*owner) : nullptr);
    dialog.setObjectName(QStringLiteral("TarvokPrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        PaintToPdf(printer, job, printer.outputFileName());
        return true;
    }
    PaintOn(printer, job);
    return true;
}

} // namespace vcl::qt
