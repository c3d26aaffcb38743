// The yardstick for Tarvok's start-up: its corrector-plate window built straight on Qt Widgets,
// with the same controls, texts, fonts and picture, and none of the program's own libraries.
// It only shows the window as Tarvok first shows it; it neither recalculates nor prints.
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// ---- The figures the window shows, worked out as Tarvok works them out at start-up ----

constexpr double PlateParameter = 1.1; // k
constexpr double GlassIndex = 1.52;    // n
constexpr double PlateRadius = 12.6;   // H, cm
constexpr double MirrorRadius = 100;   // R = 2 f, cm
constexpr int LastZone = 13;           // H rounded: one list line per whole centimetre

// Schmidt's profile depth in cm at zone radius i: (i^4 - k H^2 i^2) / (4 (n - 1) R^3).
double DepthAt(int zone) {
    const double i = zone;
    const double denominator = (GlassIndex - 1) * 4 * MirrorRadius * MirrorRadius * MirrorRadius;
    return (i * i * i * i - PlateParameter * PlateRadius * PlateRadius * i * i) / denominator;
}

// Tarvok writes its numbers with the system's decimal separator.
QString Fixed(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return text;
}

QString ProfileLines() {
    QStringList lines;
    for (int zone = 0; zone <= LastZone; ++zone)
        lines << QStringLiteral("%1 : %2 mm").arg(zone).arg(Fixed(DepthAt(zone) * 10, 5));
    return lines.join(QLatin1Char('\n'));
}

// The section of the plate, 10000 times enlarged in depth, 29 pixels per centimetre of radius.
QImage ProfilePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPolygon outline;
    outline << QPoint(0, 0);
    int depth = 0;
    int row = 0;
    for (int zone = 0; zone <= LastZone; ++zone) {
        depth = static_cast<int>(std::nearbyint(DepthAt(zone) * 10000)); // half to even
        row = zone * 29;
        outline << QPoint(depth + 50, row);
    }
    outline << QPoint(depth, row) << QPoint(0, row) << QPoint(0, 0);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPolyline(outline);
    return picture;
}

// ---- Fonts: the same files and families as Tarvok's Qt layer ----

void InstallFonts() {
    // Wine's Tahoma lies outside fontconfig's search path.
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFileInfo::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("IPAGothic"));
}

QFont PixelFont(const QStringList& families, int pixels, bool bold = false) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// ---- The controls ----

// Paints the picture at its top-left corner; the first paint may end the program, so that a
// benchmark can time the way from exec to a complete window.
class PictureWidget final : public QWidget {
public:
    PictureWidget(QImage picture, bool quitAfterFirstPaint, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)), quitAfterFirstPaint_(quitAfterFirstPaint) {
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture_);
        if (quitAfterFirstPaint_) {
            quitAfterFirstPaint_ = false;
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        }
    }

private:
    QImage picture_;
    bool quitAfterFirstPaint_;
};

QLabel* AddLabel(QWidget* window, const QString& text, int left, int top, const QFont& font) {
    auto* label = new QLabel(window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(text);
    label->setFocusPolicy(Qt::NoFocus);
    // Labels size themselves to their text and keep their top-left corner.
    label->move(left, top);
    label->resize(label->sizeHint());
    return label;
}

QLineEdit* AddEdit(QWidget* window, QLabel* caption, const QString& text, QRect bounds,
                   const QFont& font) {
    auto* edit = new QLineEdit(text, window);
    edit->setFont(font);
    edit->setGeometry(bounds);
    edit->setAccessibleName(caption->text());
    caption->setBuddy(edit);
    return edit;
}

QPushButton* AddButton(QWidget* window, const QString& text, QRect bounds, const QFont& font) {
    auto* button = new QPushButton(text, window);
    button->setFont(font);
    button->setGeometry(bounds);
    return button;
}

PictureWidget* AddPicture(QWidget* window, bool quitAfterFirstPaint, const QFont& font) {
    auto* picture = new PictureWidget(ProfilePicture(105, 388), quitAfterFirstPaint, window);
    picture->setObjectName(QStringLiteral("ImageHosei"));
    picture->setGeometry(512, 40, 105, 388);
    picture->setFont(font);
    picture->setFocusPolicy(Qt::NoFocus);
    // Tarvok's tooltip for the start-up scales.
    picture->setToolTip(QStringLiteral("縮尺  半径 29 画素/cm、深さ 10000 画素/cm"));
    return picture;
}

// The list wraps long lines and shows no scroll bars; Tab moves the focus on.
QPlainTextEdit* AddProfileList(QWidget* window, QLabel* caption, const QFont& font) {
    auto* memo = new QPlainTextEdit(window);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    memo->setFont(font);
    memo->setGeometry(305, 40, 160, 388);
    memo->setAccessibleName(caption->text());
    memo->setPlainText(ProfileLines());
    return memo;
}

struct Fonts {
    QFont window, heading, list;
};

void SetUpForm(QWidget& window, const QFont& font) {
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(666, 442);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(166, 202, 240)); // clSkyBlue
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(font);
}

// In Tarvok's creation order: later controls lie above earlier ones.
void BuildControls(QWidget* window, const Fonts& fonts, bool quitAfterFirstPaint) {
    const QFont& font = fonts.window;
    AddLabel(window, QStringLiteral("シュミット補正板"), 88, 16, fonts.heading);
    QLabel* label2 = AddLabel(window, QStringLiteral("主鏡口径（ｃｍ）"), 24, 72, font);
    QLabel* label3 = AddLabel(window, QStringLiteral("主鏡球面半径（ｃｍ）"), 24, 99, font);
    QLabel* label4 = AddLabel(window, QStringLiteral("補正板半径（ｃｍ）"), 24, 126, font);
    QLabel* label5 = AddLabel(window, QStringLiteral("補正板パラメーター"), 24, 153, font);
    const double neutralZone =
        std::nearbyint(PlateRadius * std::sqrt(PlateParameter / 2) * 100) / 100;
    AddLabel(window, QStringLiteral("中性帯位置  %1 cm").arg(Fixed(neutralZone, 2)), 132, 192,
             font);
    QLabel* label8 = AddLabel(window, QStringLiteral("ガラスの屈折率"), 24, 224, font);
    PictureWidget* picture = AddPicture(window, quitAfterFirstPaint, font);
    QLabel* label6 = AddLabel(window, QStringLiteral("拡大された補正板の断面"), 495, 21, font);
    picture->setAccessibleName(label6->text());
    QLabel* label9 = AddLabel(window, QStringLiteral("実際の研磨量"), 352, 24, font);

    QLineEdit* kokei = AddEdit(window, label2, Fixed(PlateRadius * 2, 1), {132, 69, 61, 21}, font);
    QLineEdit* kmh = AddEdit(window, label3, QStringLiteral("100"), {132, 96, 61, 21}, font);
    QLineEdit* hkei = AddEdit(window, label4, Fixed(PlateRadius, 1), {132, 123, 61, 21}, font);
    QPlainTextEdit* memo = AddProfileList(window, label9, fonts.list);
    QPushButton* quit = AddButton(window, QStringLiteral("終了"), {160, 347, 123, 81}, font);
    QPushButton* print = AddButton(window, QStringLiteral("印刷"), {32, 343, 75, 85}, font);
    QPushButton* calc = AddButton(window, QStringLiteral("計算"), {181, 280, 75, 49}, font);
    QLineEdit* hp = AddEdit(window, label5, Fixed(PlateParameter, 1), {132, 150, 61, 21}, font);
    QLineEdit* n = AddEdit(window, label8, Fixed(GlassIndex, 2), {128, 221, 65, 21}, font);

    QObject::connect(quit, &QPushButton::clicked, window, &QWidget::close);
    // Tarvok's Ctrl+P prints; here the shortcut is only registered, as that has its cost too.
    auto* printShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), window);
    printShortcut->setObjectName(QStringLiteral("ShortCut Ctrl+P"));

    // Tarvok's tab order; the focus starts in its first control.
    QWidget* const chain[] = {kokei, kmh, hkei, memo, quit, print, calc, hp, n};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    kokei->setFocus(Qt::OtherFocusReason);
}

} // namespace

int main() {
    // Like Tarvok, Qt sees the program name alone.
    int argc = 1;
    char programName[] = "tarvok_bare_window";
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    InstallFonts();

    const QStringList tahoma{QStringLiteral("Tahoma"), QStringLiteral("IPAGothic")};
    const Fonts fonts{PixelFont(tahoma, 11), PixelFont({QStringLiteral("IPAMincho")}, 19, true),
                      PixelFont(tahoma, 16)};
    QWidget window;
    SetUpForm(window, fonts.window);
    BuildControls(&window, fonts, qEnvironmentVariableIsSet("TARVOK_QUIT_AFTER_FIRST_PAINT"));
    window.show();
    return QApplication::exec();
}
