// A label sized to its text by the kit's builder has exactly the size QLabel's own
// adjustSize gives it, for the texts the windows show and the odd ones.
#include "kit/Controls.h"
#include "kit/Fonts.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

// Builds two labels in one window for each row of texts, one through kit::MakeFittedLabel and one
// as a plain QLabel, and compares their sizes. The program's fonts are loaded before the first row
// because both sizes come from font metrics. Each row compares twice, the second time after both
// texts grow and kit::FitToText has run on the fitted label.
class FormControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kit::LoadProgramFonts(); }

    void labelFitsItsTextAsQtWould_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("a caption") << QStringLiteral("Webcam's picture") << false;
        QTest::newRow("bold, before a quote")
            << QStringLiteral("Please write an email to \"") << true;
        QTest::newRow("ends in a space") << QStringLiteral("include you ") << false;
        QTest::newRow("one narrow letter") << QStringLiteral("i") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("an ampersand") << QStringLiteral("Pictures & photos") << false;
        QTest::newRow("beyond Latin") << QStringLiteral("Ünïcödé € Ωμέγα 日本") << true;
        // The 16 characters repeated 12 times make 192, still one line since the reference label
        // has no word wrap.
        QTest::newRow("long") << QString(QStringLiteral("a long caption, ")).repeated(12) << false;
    }
    void labelFitsItsTextAsQtWould()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QWidget window;
        QLabel* fitted =
            kit::MakeFittedLabel(&window, "fitted", {3, 5}, text, kit::Tahoma(11, bold));
        auto* reference = new QLabel(text, &window);
        // Taking the fitted label's own font leaves the sizing as the one thing that can differ.
        reference->setFont(fitted->font());
        reference->setTextFormat(Qt::PlainText);
        reference->adjustSize();
        QCOMPARE(fitted->pos(), QPoint(3, 5));
        QCOMPARE(fitted->size(), reference->size());
        // And again after its text changes.
        fitted->setText(text + QStringLiteral(" and more"));
        // Outside a layout setText leaves a label's size alone, so it has to be fitted again.
        kit::FitToText(fitted);
        reference->setText(fitted->text());
        reference->adjustSize();
        QCOMPARE(fitted->size(), reference->size());
    }
};

QTEST_MAIN(FormControlsTest)
#include "FormControlsTest.moc"
