// Numbers in every locale Qt knows: the texts the window writes with each locale's decimal
// separator, however many bytes it has, read back as the values they show, and Enter with no
// edit is accepted. The separators come from QLocale itself; the plain tests keep a table of
// them, which must not miss one.
#include "SeparatorQtTest.h"

#include "WindowFixture.h"
#include "rtl/LocaleSeparators.h"
#include "window/LocaleGuard.h"

#include "vcl/NumberReader.h"
#include "vcl/SysUtils.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

QStringList QtSeparators() {
    QSet<QString> separators;
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales)
        separators.insert(locale.decimalPoint());
    QStringList sorted(separators.begin(), separators.end());
    sorted.sort();
    return sorted;
}

vcl::TFormatSettings SettingsWith(const QString& separator) {
    vcl::TFormatSettings settings;
    settings.DecimalSeparator = separator.toStdString();
    return settings;
}

// The value a written text shows, read independently: std::from_chars with a point.
double ValueOf(std::string text, const std::string& separator) {
    const auto at = text.find(separator);
    if (at != std::string::npos)
        text.replace(at, separator.size(), ".");
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<double> Values() {
    std::vector<double> values = {0.0,
                                  0.5,
                                  2.5,
                                  -0.5,
                                  12.6,
                                  25.2,
                                  1.52,
                                  1.1,
                                  1e-4,
                                  1e15,
                                  1e-5,
                                  -0.000001,
                                  1000.5,
                                  123.456,
                                  1e22,
                                  0.1,
                                  1.0 / 3,
                                  4.999999999999996,
                                  1.0000000000000002};
    std::mt19937_64 bits(20261215); // fixed seed: the same values on every run
    while (values.size() < 3000) {
        const double value = std::bit_cast<double>(bits());
        if (std::isnormal(value) && std::fabs(value) > 1e-300)
            values.push_back(value);
    }
    return values;
}

QStringList FieldTexts(const WindowFixture& fixture) {
    QStringList texts;
    for (const char* name : FieldNames)
        texts << fixture.Find<QLineEdit>(name)->text();
    return texts;
}

// Enter in every field of the start-up window; returns the message boxes that showed.
int PressEnterInEveryField(WindowFixture& fixture) {
    ModalWatcher modals(Press(Qt::Key_Return));
    for (const char* name : FieldNames) {
        auto* field = fixture.Find<QLineEdit>(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    }
    return static_cast<int>(modals.Modals().size());
}

} // namespace

void SeparatorQtTest::initTestCase() {
    WindowFixture starting; // starts the widget system, which reads the system's separator
}

void SeparatorQtTest::everyLocaleSeparatorIsInThePlainTestsTable() {
    for (const QString& separator : QtSeparators()) {
        bool listed = false;
        for (const auto& known : tarvok_test::kLocaleSeparators)
            listed = listed || known.text == separator.toStdString();
        QVERIFY2(listed,
                 qPrintable(
                     QStringLiteral("add \"%1\" to tests/rtl/LocaleSeparators.h").arg(separator)));
    }
}

void SeparatorQtTest::everyWrittenTextReadsBackInEveryLocaleSeparator() {
    const std::vector<double> values = Values();
    for (const QString& separator : QtSeparators()) {
        const vcl::TFormatSettings settings = SettingsWith(separator);
        for (const double value : values) {
            const std::string text = vcl::FloatToStr(value, settings);
            const double shown = ValueOf(text, settings.DecimalSeparator);
            const auto read = vcl::ReadNumber(text, settings);
            QVERIFY2(read.has_value(), text.c_str());
            QVERIFY2(*read == shown, text.c_str());
            QCOMPARE(vcl::FloatToStr(*read, settings), text);
        }
    }
}

void SeparatorQtTest::enterWithNoEditIsAcceptedInEveryLocaleSeparator() {
    for (const QString& separator : QtSeparators()) {
        const tarvok_test::LocaleGuard locale(separator.toStdString().c_str());
        WindowFixture fixture;
        QVERIFY(fixture.ShowAndActivate());
        const QStringList startUp = FieldTexts(fixture);
        QCOMPARE(startUp.at(2), QStringLiteral("12") + separator + QStringLiteral("6"));
        QCOMPARE(PressEnterInEveryField(fixture), 0);
        QCOMPARE(FieldTexts(fixture), startUp);
    }
}

void SeparatorQtTest::enterWithNoEditIsAcceptedInTheSystemLocale() {
    // The test run sets LC_ALL; TARVOK_EXPECT_DECIMAL_SEPARATOR says what that locale uses.
    const QString expected = qEnvironmentVariableIsSet("TARVOK_EXPECT_DECIMAL_SEPARATOR")
                                 ? qEnvironmentVariable("TARVOK_EXPECT_DECIMAL_SEPARATOR")
                                 : QStringLiteral(".");
    QCOMPARE(QString::fromStdString(vcl::FormatSettings.DecimalSeparator), expected);
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    const QStringList startUp = FieldTexts(fixture);
    QCOMPARE(startUp.at(0), QStringLiteral("25") + expected + QStringLiteral("2"));
    QCOMPARE(PressEnterInEveryField(fixture), 0);
    QCOMPARE(FieldTexts(fixture), startUp);
}

QTEST_MAIN(SeparatorQtTest)
