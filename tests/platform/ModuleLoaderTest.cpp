// The module loader's failures, as the player reads them in the error box: which module,
// where it was looked for, and why it cannot serve.
#include "platform/MediaModule.h"
#include "platform/Module.h"

#include <QDir>
#include <QTest>
#include <QtPlugin>

#include <stdexcept>

namespace {

// A module the build does not make.
class AbsentModule {
public:
    static constexpr char kModuleName[] = "azc-absent";
    virtual ~AbsentModule() = default;
};

// An interface the media module does not implement, though it is asked for under the
// media module's name (as a module left from another version of the program would be).
class ForeignModule {
public:
    static constexpr char kModuleName[] = "azc-media";
    virtual ~ForeignModule() = default;
};

} // namespace

Q_DECLARE_INTERFACE(AbsentModule, "org.kestravale.tablet.AbsentModule/1")
Q_DECLARE_INTERFACE(ForeignModule, "org.kestravale.tablet.ForeignModule/1")

namespace {

template <typename Interface> QString LoadFailure()
{
    try {
        platform::LoadModule<Interface>();
    } catch (const std::runtime_error& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

class ModuleLoaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingModuleIsNamedWithWhereAndWhy();
    void moduleWithoutTheInterfaceIsRefused();
};

void ModuleLoaderTest::missingModuleIsNamedWithWhereAndWhy()
{
    const QString failure = LoadFailure<AbsentModule>();
    QVERIFY2(failure.startsWith(QStringLiteral("The module \"azc-absent\" cannot be loaded from ") +
                                QDir::toNativeSeparators(platform::ModuleFolder()) +
                                QStringLiteral(": ")),
             qPrintable(failure));
    // The loader's own reason follows.
    QVERIFY2(!failure.endsWith(QStringLiteral(": ")), qPrintable(failure));
    QVERIFY(!platform::ModuleLoaded<AbsentModule>());
    // Nothing is kept of a failure: the next use tries again, and fails again.
    QCOMPARE(LoadFailure<AbsentModule>(), failure);
}

void ModuleLoaderTest::moduleWithoutTheInterfaceIsRefused()
{
    const QString failure = LoadFailure<ForeignModule>();
    QCOMPARE(failure, QStringLiteral("The module \"azc-media\" in ") +
                          QDir::toNativeSeparators(platform::ModuleFolder()) +
                          QStringLiteral(" is not the one this program was built with: it does "
                                         "not offer org.kestravale.tablet.ForeignModule/1."));
    // The same module serves the interface it implements.
    platform::MediaModule& media = platform::LoadModule<platform::MediaModule>();
    QVERIFY(media.CreateSoundPlayer());
}

QTEST_MAIN(ModuleLoaderTest)
#include "ModuleLoaderTest.moc"
