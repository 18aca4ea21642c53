// The fonts main reads on a thread before the application object exists: Qt takes the
// first thread that uses it for its main one, so that thread must leave Qt alone, and
// what it reads is what the program has once the application object is made.
#include <QFile>
#include <QProcess>
#include <QTest>

class StartAheadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fontsReadAheadAreTheProgramsFonts()
    {
        QProcess start;
        start.setProcessChannelMode(QProcess::ForwardedChannels);
        start.start(QStringLiteral(AZC_START_AHEAD), {});
        QVERIFY(start.waitForFinished(30000));
        QCOMPARE(start.exitStatus(), QProcess::NormalExit);
        // 2: Tahoma missing, where the free one is not installed at all.
        if (start.exitCode() == 2 &&
            !QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QSKIP("the free Tahoma is not installed");
        QCOMPARE(start.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(StartAheadTest)
#include "StartAheadTest.moc"
