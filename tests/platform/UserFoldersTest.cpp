// The Documents folder as the desktop names it at the moment of the question.
#include "platform/SystemServices.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class UserFoldersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentsFolderIsWhereTheDesktopSaysNow();
    void missingDocumentsFolderIsMade();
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

// A home without Documents, as a new user's: the folder is made, as a desktop makes it at
// login; what stops that is named.
void UserFoldersTest::missingDocumentsFolderIsMade()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config").toUtf8());
    const auto folders = platform::MakeSystemUserFolders();

    const QString documents = QDir(home.path()).filePath("Documents");
    QCOMPARE(folders->MadeDocuments(), documents);
    QVERIFY(QFileInfo(documents).isDir());
    // There: left as it is.
    QFile inside(QDir(documents).filePath("kept.txt"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    QCOMPARE(folders->MadeDocuments(), documents);
    QVERIFY(inside.exists());

    // A file in its place: no one may make it, the administrator neither.
    QVERIFY(QDir(documents).removeRecursively());
    QFile inTheWay(documents);
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    QString message;
    try {
        folders->MadeDocuments();
    } catch (const std::runtime_error& e) {
        message = QString::fromStdString(e.what());
    }
    QCOMPARE(message, "The Documents folder \"" + documents +
                          "\" does not exist and cannot be created: Not a directory");

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

QTEST_GUILESS_MAIN(UserFoldersTest)
#include "UserFoldersTest.moc"
