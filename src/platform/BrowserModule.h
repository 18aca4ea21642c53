// What the browser module offers the program: the real browser, a Qt WebEngine view per
// browser control. Only the module links the engine (see platform/Module.h); the program
// reaches it through the stand-in of BrowserService.cpp.
#pragma once

#include "platform/Browser.h"

#include <QtPlugin>

#include <memory>

namespace platform {

class BrowserModule {
public:
    // The module's file name in the modules folder, without prefix or suffix.
    static constexpr char kModuleName[] = "azc-browser";

    virtual ~BrowserModule() = default;

    virtual std::unique_ptr<Browser> CreateBrowser() = 0;
};

} // namespace platform

#define AZC_BROWSER_MODULE_IID "org.kestravale.tablet.BrowserModule/1"
Q_DECLARE_INTERFACE(platform::BrowserModule, AZC_BROWSER_MODULE_IID)
