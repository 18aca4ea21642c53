// The program's windows, created in their fixed order at start-up, each with its create
// handler, and linked to one another.
#pragma once

#include "platform/Services.h"

#include <QString>

#include <functional>
#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

namespace app {

class Program {
public:
    // Creates Form1 (the tablet) to Form6 in order: Form1, Form2, Form4, Form3, Form5,
    // Form6. A create handler that fails shows its message and start-up goes on with the
    // next window. `trace`, when given, hears each step ("Form1", "Form1.FormCreate", ...).
    explicit Program(platform::Services& services, std::function<void(const QString&)> trace = {});
    ~Program();

    // A fresh player settings window, its create handler already run.
    std::unique_ptr<TForm2> NewPlayerSettings();

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm4> Form4;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm5> Form5;
    std::unique_ptr<TForm6> Form6;

private:
    void step(const QString& what, const std::function<void()>& action);

    platform::Services& m_services;
    std::function<void(const QString&)> m_trace;
};

} // namespace app
