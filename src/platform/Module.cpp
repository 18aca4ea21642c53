#include "platform/Module.h"

#include "settings/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <map>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

// Loaded modules stay loaded until the process ends: their code may still be running
// behind widgets that live as long as the program.
std::map<QString, std::unique_ptr<QPluginLoader>>& Loaded()
{
    static std::map<QString, std::unique_ptr<QPluginLoader>> loaded;
    return loaded;
}

std::string Quoted(const QString& name)
{
    return "\"" + name.toStdString() + "\"";
}

} // namespace

QString ModuleFolder()
{
    // Built, or kept in a folder of its own with its modules: "modules" beside the
    // program. Installed: the installation's library folder, found from the program's.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    if (programFolder.exists(QStringLiteral("modules")))
        return programFolder.filePath(QStringLiteral("modules"));
    return QDir::cleanPath(programFolder.filePath(QString::fromUtf8(
        settings::installation::kModuleFolder.data(), qsizetype(settings::installation::kModuleFolder.size()))));
}

namespace detail {

QObject& LoadModuleInstance(const QString& name)
{
    auto& loaded = Loaded();
    if (auto found = loaded.find(name); found != loaded.end())
        return *found->second->instance();

    const QString folder = ModuleFolder();
    auto loader = std::make_unique<QPluginLoader>(QDir(folder).filePath(name));
    QObject* instance = loader->instance();
    if (!instance)
        throw std::runtime_error("The module " + Quoted(name) + " cannot be loaded from " +
                                 QDir::toNativeSeparators(folder).toStdString() + ": " +
                                 loader->errorString().toStdString());
    loaded.emplace(name, std::move(loader));
    return *instance;
}

void ThrowModuleLacks(const QString& name, const char* iid)
{
    throw std::runtime_error("The module " + Quoted(name) + " in " +
                             QDir::toNativeSeparators(ModuleFolder()).toStdString() +
                             " is not the one this program was built with: it does not offer " +
                             iid + ".");
}

} // namespace detail

bool ModuleLoaded(const QString& name)
{
    return Loaded().count(name) != 0;
}

} // namespace platform
