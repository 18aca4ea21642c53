// The real program, started on a copy of the demo game folder, as a screen reader meets
// it on the desktop's accessibility bus (AT-SPI over D-Bus): the power button is a push
// button named as its tooltip reads, pressing it through the bus turns the tablet on, and
// the desktop then offers its fourteen icons as named push buttons that can be pressed.
// The test runs a session bus of its own, on which the accessibility bus starts.
#include "gamefolder/GameTitle.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// One object on the bus: the connection that serves it and its path.
struct Ref {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Ref& ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Ref& ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Ref)

namespace {

constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr char kAction[] = "org.a11y.atspi.Action";
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";

// What a screen reader learns of one object.
struct Node {
    Ref ref;
    QString role;
    QString name;
    QString parentName;
};

class Bus {
public:
    explicit Bus(const QDBusConnection& connection) : m_bus(connection) {}

    QDBusMessage call(const Ref& ref, const char* interface, const char* method,
                      const QVariantList& arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            ref.service, ref.path.path(), QLatin1String(interface), QLatin1String(method));
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, 5000);
    }

    QVariant property(const Ref& ref, const char* interface, const char* name) const
    {
        const QDBusMessage reply = call(ref, "org.freedesktop.DBus.Properties", "Get",
                                        {QLatin1String(interface), QLatin1String(name)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant();
    }

    QList<Ref> children(const Ref& ref) const
    {
        const QDBusMessage reply = call(ref, kAccessible, "GetChildren");
        QList<Ref> found;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            reply.arguments().first().value<QDBusArgument>() >> found;
        return found;
    }

    QString text(const Ref& ref, const char* method) const
    {
        const QDBusMessage reply = call(ref, kAccessible, method);
        return reply.arguments().value(0).toString();
    }

    // Every object under `root`, parents before their children.
    QList<Node> tree(const Ref& root) const
    {
        QList<Node> nodes;
        std::function<void(const Ref&, const QString&, int)> walk =
            [&](const Ref& ref, const QString& parent, int depth) {
                if (depth > 20 || nodes.size() > 3000)
                    return;
                Node node{ref, text(ref, "GetRoleName"),
                          property(ref, kAccessible, "Name").toString(), parent};
                nodes << node;
                for (const Ref& child : children(ref))
                    walk(child, node.name, depth + 1);
            };
        walk(root, QString(), 0);
        return nodes;
    }

    // The names of the object's actions.
    QStringList actions(const Ref& ref) const
    {
        QStringList names;
        const int count = property(ref, kAction, "NActions").toInt();
        for (int i = 0; i < count; ++i)
            names << call(ref, kAction, "GetName", {i}).arguments().value(0).toString();
        return names;
    }

    bool doAction(const Ref& ref, int index) const
    {
        return call(ref, kAction, "DoAction", {index}).arguments().value(0).toBool();
    }

    // The bus name of process `pid`'s connection, or empty.
    QString serviceOf(qint64 pid) const
    {
        const QStringList names = m_bus.interface()->registeredServiceNames().value();
        for (const QString& name : names)
            if (name.startsWith(':') && m_bus.interface()->servicePid(name).value() == pid)
                return name;
        return {};
    }

private:
    QDBusConnection m_bus;
};

// A push button that names itself `name` and can be pressed, or null.
const Node* PressableButton(const Bus& bus, const QList<Node>& nodes, const QString& name)
{
    for (const Node& node : nodes)
        if (node.role == "push button" && node.name == name &&
            bus.actions(node.ref).filter("press", Qt::CaseInsensitive).size() == 1)
            return &node;
    return nullptr;
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

const QStringList kDesktopCaptions{"Orblendárium - The ancient calendar (DLC - Only in Hungarian)",
                                   "Calculator",
                                   "Notepad",
                                   "Post",
                                   "Web",
                                   "Documents",
                                   "Recycle bin",
                                   "Paint",
                                   "KeyTweak - Keyboard \"programmer\"",
                                   "\"Read me\" file",
                                   "Kestra Vale and the Azure Crypt (Game/Movie)",
                                   "Prince of Persia (SDLPoP)",
                                   "Rick Dangerous (Flash game)",
                                   "Jewel Quest (Flash game)"};

} // namespace

class AtSpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void desktopButtonsOnTheAccessibilityBus();
};

void AtSpiTest::desktopButtonsOnTheAccessibilityBus()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server to start the program on");
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    const bool launcher = QFile::exists("/usr/libexec/at-spi-bus-launcher") ||
                          QFile::exists("/usr/lib/at-spi2-core/at-spi-bus-launcher");
    if (daemon.isEmpty() || !launcher)
        QSKIP("needs dbus-daemon (package dbus-daemon) and the accessibility bus (package "
              "at-spi2-core); scripts/bootstrap installs them");
    qDBusRegisterMetaType<Ref>();
    qDBusRegisterMetaType<QList<Ref>>();

    // A session bus of the test's own, its runtime folder private; without a display, so
    // that the accessibility bus it starts is announced on it alone.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment busEnvironment = QProcessEnvironment::systemEnvironment();
    busEnvironment.insert("XDG_RUNTIME_DIR", runtime.path());
    busEnvironment.remove("DISPLAY");
    busEnvironment.remove("DBUS_SESSION_BUS_ADDRESS");
    QProcess sessionBus;
    sessionBus.setProcessEnvironment(busEnvironment);
    sessionBus.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    QVERIFY(sessionBus.waitForStarted());
    QVERIFY(sessionBus.waitForReadyRead(10000));
    const QString sessionAddress = QString::fromUtf8(sessionBus.readLine()).trimmed();
    QVERIFY(!sessionAddress.isEmpty());
    const auto stopBus = qScopeGuard([&] {
        sessionBus.terminate();
        sessionBus.waitForFinished(5000);
    });

    QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, "azc-session");
    QVERIFY(session.isConnected());
    const QDBusMessage busAddress =
        session.call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                                    "GetAddress"),
                     QDBus::Block, 10000);
    QVERIFY2(busAddress.type() == QDBusMessage::ReplyMessage,
             qPrintable(busAddress.errorMessage()));
    QDBusConnection a11y =
        QDBusConnection::connectToBus(busAddress.arguments().value(0).toString(), "azc-a11y");
    QVERIFY(a11y.isConnected());
    const Bus bus(a11y);

    // The program as a player starts it in the game folder, with assistive tools on.
    QTemporaryDir game;
    QVERIFY(CopyFolder(QStringLiteral(AZC_DEMO_GAME_DIR), game.path()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess tablet;
    tablet.setProcessEnvironment(environment);
    tablet.setWorkingDirectory(game.path());
    tablet.setProcessChannelMode(QProcess::ForwardedChannels);
    tablet.start(QStringLiteral(AZC_TABLET_EXE), {});
    QVERIFY(tablet.waitForStarted());
    const auto stopTablet = qScopeGuard([&] {
        tablet.kill();
        tablet.waitForFinished(5000);
    });

    // The program's windows, as the bus shows them: the tablet is a window named by the
    // game title, its power button a push button that reads "Turn on Tablet".
    QString service;
    QTRY_VERIFY_WITH_TIMEOUT(!(service = bus.serviceOf(tablet.processId())).isEmpty(), 20000);
    const Ref root{service, QDBusObjectPath(kRootPath)};
    QList<Node> nodes;
    const QString title = QString::fromLatin1(gamefolder::kGameTitle.data(),
                                              qsizetype(gamefolder::kGameTitle.size()));
    QTRY_VERIFY_WITH_TIMEOUT(PressableButton(bus, nodes = bus.tree(root), "Turn on Tablet"), 20000);
    QVERIFY(std::any_of(nodes.begin(), nodes.end(),
                        [&](const Node& n) { return n.role == "frame" && n.name == title; }));

    // Pressed through the bus, it turns the tablet on, and its name follows.
    const Node* power = PressableButton(bus, nodes, "Turn on Tablet");
    const int press =
        int(bus.actions(power->ref)
                .indexOf(QRegularExpression("press", QRegularExpression::CaseInsensitiveOption)));
    QVERIFY(bus.doAction(power->ref, press));
    QTRY_VERIFY_WITH_TIMEOUT(PressableButton(bus, nodes = bus.tree(root), "Turn off Tablet"),
                             10000);

    // Fourteen named desktop buttons, each pressable.
    QStringList found;
    for (const QString& caption : kDesktopCaptions) {
        const Node* button = PressableButton(bus, nodes, caption);
        if (button && button->parentName == "Desktop")
            found << caption;
    }
    QCOMPARE(found, kDesktopCaptions);
    QVERIFY(tablet.state() == QProcess::Running);
}

QTEST_MAIN(AtSpiTest)
#include "AtSpiTest.moc"
