// The Documents folder as the desktop names it at the moment of the question.
#include "platform/SystemServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class UserFoldersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentsFolderIsWhereTheDesktopSaysNow();
};

void UserFoldersTest::documentsFolderIsWhereTheDesktopSaysNow()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config").toUtf8());
    const auto folders = platform::MakeSystemUserFolders();

    // No user-dirs file: the home folder's "Documents".
    QCOMPARE(folders->Documents(), QDir(home.path()).filePath("Documents"));

    // The player moved it; the answer follows without a restart.
    QDir(home.path()).mkpath(".config");
    QFile dirs(QDir(home.path()).filePath(".config/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Papers/\"\n");
    dirs.close();
    QCOMPARE(folders->Documents(), QDir(home.path()).filePath("Papers"));

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

QTEST_GUILESS_MAIN(UserFoldersTest)
#include "UserFoldersTest.moc"
