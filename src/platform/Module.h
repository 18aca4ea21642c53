// The program's own late-loaded modules. A heavy stack (the browser engine, the media
// framework) lives in a plugin of its own in the "modules" folder beside the executable and
// is loaded the first time it is needed, so a start that never uses it pays nothing for it.
//
// A module is a Qt plugin whose instance implements one interface declared with
// Q_DECLARE_INTERFACE in a header of platform/ (headers only: the module links Qt's own
// libraries, never the program's static ones). CMake builds it with azc_add_module().
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace platform {

// The folder the modules are loaded from: "modules" beside the executable.
QString ModuleFolder();

// Loads module `name` (its file name without prefix or suffix) once per process and
// returns its instance. Throws std::runtime_error naming the module and the loader's
// reason when it cannot be loaded.
QObject& LoadModuleInstance(const QString& name);

// The module's instance as `Interface`; throws when it does not implement it.
template <typename Interface> Interface& LoadModule(const QString& name)
{
    auto* module = qobject_cast<Interface*>(&LoadModuleInstance(name));
    if (!module)
        throw std::runtime_error("The module \"" + name.toStdString() +
                                 "\" does not offer what the program needs.");
    return *module;
}

// True once module `name` has been loaded in this process (for checks that a start
// which never used a module did not load it).
bool ModuleLoaded(const QString& name);

} // namespace platform
