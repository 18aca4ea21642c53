// The program's windows, created in their fixed order at start-up, each with its create
// handler, and the links between them.
//
// How windows reach each other. A window never includes another window's header and
// holds no pointer to one. When it needs another window it emits a signal named for the
// request (TForm1::passwordWindowRequested), and Program connects that signal, here and
// nowhere else, through kit::ConnectHandler to what answers it, so that a failure on the
// far side shows its message like any handler's and goes no further. The answer runs at
// once on the same thread: a modal window has closed again when the emit returns. What
// goes along (the visitor number for the web page screen, the portrait for the
// registration) travels as the signal's arguments. A window that uses part of another
// for longer (the read-me playing its music on the tablet's player) gets a narrow
// interface to that part through its constructor, handed in here. A window made afresh
// for each use (the player settings) is made, linked, shown and destroyed by a function
// of Program that its request is connected to. A window that could not be made has no
// links, and requests to it do nothing.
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
    // Form6, then links them. A window whose making or create handler fails shows its
    // message and start-up goes on with the next window; the steps of a window that
    // could not be made are skipped. `trace`, when given, hears each step just before it
    // runs ("Form1", "Form1.FormCreate", ...); a trace that throws fails that step.
    explicit Program(platform::Services& services, std::function<void(const QString&)> trace = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the tablet and runs the event loop until the tablet is closed; returns the
    // program's exit code. Without a tablet (its failure has been shown) there is nothing
    // to run, and the code says so.
    int Run();

    // The windows, null where one could not be made.
    TForm1* Form1() const { return m_form1.get(); }
    TForm2* Form2() const { return m_form2.get(); }
    TForm4* Form4() const { return m_form4.get(); }
    TForm3* Form3() const { return m_form3.get(); }
    TForm5* Form5() const { return m_form5.get(); }
    TForm6* Form6() const { return m_form6.get(); }

private:
    void step(const QString& what, const std::function<void()>& action);
    void link();
    // A fresh player settings window, shown modally and destroyed when it closes.
    void ShowPlayerSettings();

    platform::Services& m_services;
    std::function<void(const QString&)> m_trace;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm6> m_form6;
};

} // namespace app
