// Which art set each screen size gets.
#include "rules/DisplayVariant.h"

#include <QTest>

// Checks the art set picked for a screen by running a table of width and height pairs through
// rules::SelectDisplayVariant, each pair a row of its own with the suffix it must give. Qt Test
// calls the _data slot first, then the test once per row.
class DisplayVariantTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selects_data();
    void selects();
};

void DisplayVariantTest::selects_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("suffix");

    // Width alone does not decide: 1440 gives "_4" with height 1080, "_3" with 900, "_8" with 768
    // and an empty suffix with 960.
    const struct {
        int w, h;
        const char* suffix;
    } cases[] = {
        {1920, 1200, "_7"}, {1920, 1080, "_6"}, {1920, 1440, ""},   {1680, 1050, "_5"},
        {1680, 1260, "_5"}, {1600, 900, "_4"},  {1600, 1200, "_4"}, {1440, 1080, "_4"},
        {1400, 1050, "_3"}, {1440, 900, "_3"},  {1366, 768, "_8"},  {1280, 720, "_8"},
        {1280, 768, "_8"},  {1280, 800, "_8"},  {1440, 768, "_8"},  {1280, 1024, "_2"},
        {1280, 960, "_2"},  {1360, 768, ""},    {1440, 960, ""},    {1536, 864, ""},
        {2560, 1440, ""},   {3840, 2160, ""},   {1024, 768, ""},    {800, 600, ""},
        {0, 0, ""},
    };
    for (const auto& c : cases)
        QTest::addRow("%dx%d", c.w, c.h) << c.w << c.h << QString::fromLatin1(c.suffix);
}

void DisplayVariantTest::selects()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, suffix);
    // The result is a view, so its length is passed along rather than relying on a terminating
    // zero.
    const std::string_view got = rules::SelectDisplayVariant(width, height);
    QCOMPARE(QString::fromLatin1(got.data(), qsizetype(got.size())), suffix);
}

QTEST_GUILESS_MAIN(DisplayVariantTest)
#include "DisplayVariantTest.moc"
