// The program's own late-loaded modules. A heavy stack (the media framework, the network
// stack, the browser engine) lives in a plugin of its own in the modules folder and is
// loaded the first time it is needed, so a start that never uses it pays nothing for it.
//
// One scheme for every module, "media", "http" and "browser" alike:
// - its instance implements one factory interface, <Kind>Module, declared with
//   Q_DECLARE_INTERFACE in platform/<Kind>Module.h under the interface id
//   "org.kestravale.tablet.<Kind>Module/<version>"; the interface names the module's file
//   (kModuleName) and makes the real services, which the program wraps in stand-ins that
//   load the module on first use;
// - its sources live in platform/modules/<kind>/, and CMake builds them with
//   azc_add_module() as target azc-<kind>, the file azc-<kind> (with the system's suffix)
//   in the modules folder. A module links Qt's own libraries and the interface headers of
//   platform/, never the program's static libraries.
#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace platform {

// The folder the modules are loaded from: "modules" beside the executable where there is
// one (a build), else the installation's module folder, found from the executable's.
QString ModuleFolder();

namespace detail {

// Loads module `name` (its file name without prefix or suffix) once per process and
// returns its instance. Throws std::runtime_error naming the module, where it was looked
// for and the loader's reason when it cannot be loaded.
QObject& LoadModuleInstance(const QString& name);

// Throws std::runtime_error: module `name` does not implement interface `iid`.
[[noreturn]] void ThrowModuleLacks(const QString& name, const char* iid);

} // namespace detail

// The module that offers `Interface` (one of the <Kind>Module interfaces), loaded on the
// first call. Throws std::runtime_error, naming the module and saying why, when it cannot
// be loaded or does not implement `Interface`.
template <typename Interface> Interface& LoadModule()
{
    const QString name = QString::fromLatin1(Interface::kModuleName);
    auto* module = qobject_cast<Interface*>(&detail::LoadModuleInstance(name));
    if (!module)
        detail::ThrowModuleLacks(name, qobject_interface_iid<Interface*>());
    return *module;
}

// True once module `name` has been loaded in this process (for checks that a start
// which never used a module did not load it).
bool ModuleLoaded(const QString& name);

template <typename Interface> bool ModuleLoaded()
{
    return ModuleLoaded(QString::fromLatin1(Interface::kModuleName));
}

} // namespace platform
