// The real program as a screen reader meets it on the desktop's accessibility bus (AT-SPI
// over D-Bus). Started on a copy of the demo game folder: the power button is a push
// button named as its tooltip reads, pressing it through the bus turns the tablet on and
// its new name is announced, the desktop then offers its fourteen icons as named push
// buttons that can be pressed, and the read-me offers its text to be read line by line.
// Started elsewhere with nothing remembered: the first window's text names the game's
// file. The test runs a session bus of its own, on which the accessibility bus starts.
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
#include <optional>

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
constexpr char kText[] = "org.a11y.atspi.Text";
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";
// AT-SPI's text boundaries: the start of a line.
constexpr unsigned kLineStart = 4;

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

    // Asks the registry to have applications send `event` ("object:property-change:
    // accessible-name"), as a screen reader does. Registries differ in what else they take.
    bool listenFor(const QString& event) const
    {
        const QList<QVariantList> forms{{event, QStringList(), QString()}, {event}};
        for (const QVariantList& arguments : forms) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                "RegisterEvent");
            message.setArguments(arguments);
            if (m_bus.call(message, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage)
                return true;
        }
        return false;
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

// The signals an application sends on the bus, as received.
class Signals : public QObject {
    Q_OBJECT
public:
    struct Received {
        QString service;
        QString path;
        QString member;
        QVariantList arguments;
    };
    QList<Received> received;

public Q_SLOTS:
    void onSignal(const QDBusMessage& message)
    {
        received.append({message.service(), message.path(), message.member(), message.arguments()});
    }
};

// A session bus of the test's own, its runtime folder private, and the accessibility bus
// it starts; without a display, so that the accessibility bus is announced on it alone.
struct Buses {
    QTemporaryDir runtime;
    QProcess sessionBus;
    QString sessionAddress;
    QDBusConnection a11y{QString()};

    // Empty when the buses are up; otherwise why not.
    QString start()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (!runtime.isValid() || daemon.isEmpty())
            return "no dbus-daemon";
        QProcessEnvironment busEnvironment = QProcessEnvironment::systemEnvironment();
        busEnvironment.insert("XDG_RUNTIME_DIR", runtime.path());
        busEnvironment.remove("DISPLAY");
        busEnvironment.remove("DBUS_SESSION_BUS_ADDRESS");
        sessionBus.setProcessEnvironment(busEnvironment);
        sessionBus.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!sessionBus.waitForStarted() || !sessionBus.waitForReadyRead(10000))
            return "the session bus did not start";
        sessionAddress = QString::fromUtf8(sessionBus.readLine()).trimmed();
        const QString name = "azc-session-" + QString::number(++s_count);
        QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, name);
        if (!session.isConnected())
            return "no session bus";
        const QDBusMessage busAddress =
            session.call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                        "org.a11y.Bus", "GetAddress"),
                         QDBus::Block, 10000);
        if (busAddress.type() != QDBusMessage::ReplyMessage)
            return busAddress.errorMessage();
        a11y = QDBusConnection::connectToBus(busAddress.arguments().value(0).toString(),
                                             "azc-a11y-" + QString::number(s_count));
        return a11y.isConnected() ? QString() : "no accessibility bus";
    }

    ~Buses()
    {
        sessionBus.terminate();
        sessionBus.waitForFinished(5000);
    }

    // The environment of a program on these buses, with assistive tools on.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        return environment;
    }

private:
    static inline int s_count = 0;
};

// The program, killed when the test ends.
struct Program {
    QProcess process;
    ~Program()
    {
        process.kill();
        process.waitForFinished(5000);
    }
};

// Why a test cannot run here, or empty.
QString Unavailable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return "needs an X server to start the program on";
    const bool launcher = QFile::exists("/usr/libexec/at-spi-bus-launcher") ||
                          QFile::exists("/usr/lib/at-spi2-core/at-spi-bus-launcher");
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty() || !launcher)
        return "needs dbus-daemon (package dbus-daemon) and the accessibility bus (package "
               "at-spi2-core); scripts/bootstrap installs them";
    return {};
}

} // namespace

class AtSpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (const QString why = Unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        qDBusRegisterMetaType<Ref>();
        qDBusRegisterMetaType<QList<Ref>>();
    }
    void desktopButtonsOnTheAccessibilityBus();
    void firstStartSaysWhatItNeeds();
};

void AtSpiTest::desktopButtonsOnTheAccessibilityBus()
{
    Buses buses;
    const QString why = buses.start();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const Bus bus(buses.a11y);
    // What a screen reader hears of names that change.
    QVERIFY(bus.listenFor("object:property-change:accessible-name"));
    Signals heard;
    QVERIFY(buses.a11y.connect(QString(), QString(), "org.a11y.atspi.Event.Object",
                               "PropertyChange", &heard, SLOT(onSignal(QDBusMessage))));

    // The program as a player starts it in the game folder, with assistive tools on.
    QTemporaryDir game;
    QVERIFY(CopyFolder(QStringLiteral(AZC_DEMO_GAME_DIR), game.path()));
    Program program;
    QProcess& tablet = program.process;
    tablet.setProcessEnvironment(buses.programEnvironment());
    tablet.setWorkingDirectory(game.path());
    tablet.setProcessChannelMode(QProcess::ForwardedChannels);
    tablet.start(QStringLiteral(AZC_TABLET_EXE), {});
    QVERIFY(tablet.waitForStarted());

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

    // Pressed through the bus, it turns the tablet on, and its name follows; the new name
    // is announced.
    const Node* power = PressableButton(bus, nodes, "Turn on Tablet");
    const QString powerPath = power->ref.path.path();
    const auto press = [&](const Node* button) {
        return bus.doAction(button->ref,
                            int(bus.actions(button->ref)
                                    .indexOf(QRegularExpression(
                                        "press", QRegularExpression::CaseInsensitiveOption))));
    };
    heard.received.clear();
    QVERIFY(press(power));
    QTRY_VERIFY_WITH_TIMEOUT(PressableButton(bus, nodes = bus.tree(root), "Turn off Tablet"),
                             10000);
    // The bus tells of the change, and a screen reader asks for the name anew.
    const auto announced = [&] {
        return std::any_of(heard.received.begin(), heard.received.end(), [&](const auto& s) {
            return s.service == service && s.path == powerPath &&
                   s.arguments.value(0).toString() == "accessible-name";
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(announced(), 10000);

    // Fourteen named desktop buttons, each pressable.
    QStringList found;
    for (const QString& caption : kDesktopCaptions) {
        const Node* button = PressableButton(bus, nodes, caption);
        if (button && button->parentName == "Desktop")
            found << caption;
    }
    QCOMPARE(found, kDesktopCaptions);

    // The read-me, opened through the bus, offers its text: all of it, and line by line.
    QVERIFY(press(PressableButton(bus, nodes, "\"Read me\" file")));
    const auto readMe = [&]() -> std::optional<Node> {
        for (const Node& node : bus.tree(root))
            if (node.name == "\"Read me\" file" && node.role != "push button")
                return node;
        return std::nullopt;
    };
    std::optional<Node> text;
    QTRY_VERIFY_WITH_TIMEOUT((text = readMe()).has_value(), 20000);
    const int characters = bus.property(text->ref, kText, "CharacterCount").toInt();
    QVERIFY2(characters > 1000, qPrintable(QString::number(characters)));
    const QString all =
        bus.call(text->ref, kText, "GetText", {0, -1}).arguments().value(0).toString();
    QCOMPARE(all.size(), characters);
    QVERIFY(all.contains("Azure Crypt"));
    const QDBusMessage firstLine = bus.call(text->ref, kText, "GetTextAtOffset", {0, kLineStart});
    const QString line = firstLine.arguments().value(0).toString();
    QVERIFY2(!line.isEmpty() && line.size() < 200 && all.startsWith(line), qPrintable(line));
    QCOMPARE(bus.property(text->ref, kText, "CaretOffset").toInt(), 0);
    QVERIFY(tablet.state() == QProcess::Running);
}

void AtSpiTest::firstStartSaysWhatItNeeds()
{
    Buses buses;
    const QString why = buses.start();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const Bus bus(buses.a11y);

    // Started from a menu: a working directory without the game, nothing remembered.
    QTemporaryDir elsewhere, config;
    Program program;
    QProcess& tablet = program.process;
    QProcessEnvironment environment = buses.programEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("HOME", elsewhere.path());
    tablet.setProcessEnvironment(environment);
    tablet.setWorkingDirectory(elsewhere.path());
    tablet.setProcessChannelMode(QProcess::ForwardedChannels);
    tablet.start(QStringLiteral(AZC_TABLET_EXE), {});
    QVERIFY(tablet.waitForStarted());

    QString service;
    QTRY_VERIFY_WITH_TIMEOUT(!(service = bus.serviceOf(tablet.processId())).isEmpty(), 20000);
    const Ref root{service, QDBusObjectPath(kRootPath)};
    // A text of the window, not its title, names the game's file.
    const auto naming = [&] {
        for (const Node& node : bus.tree(root))
            if (node.role == "label" && node.name.contains("AzureCrypt.exe"))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(naming(), 20000);
    QVERIFY(tablet.state() == QProcess::Running);
}

QTEST_MAIN(AtSpiTest)
#include "AtSpiTest.moc"
