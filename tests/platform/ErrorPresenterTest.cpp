// The error box: what the player sees when a handler fails.
#include "platform/SystemServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <optional>

class ErrorPresenterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsErrorBoxWithGameTitle()
    {
        QGuiApplication::setApplicationDisplayName("Kestra Vale and the Azure Crypt");
        auto errors = platform::MakeSystemErrorPresenter();

        // The box is modal: note what it shows from inside the event loop it runs, then
        // close it.
        struct Seen {
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QString title, text;
            QMessageBox::StandardButtons buttons;
        };
        std::optional<Seen> seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            seen = Seen{box->icon(), box->windowTitle(), box->text(), box->standardButtons()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        poll.start(10);

        errors->ShowError("Unable to write to AzureCrypt.dat.");

        QVERIFY(seen);
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QCOMPARE(seen->title, QString("Kestra Vale and the Azure Crypt"));
        QCOMPARE(seen->text, QString("Unable to write to AzureCrypt.dat."));
        QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

QTEST_MAIN(ErrorPresenterTest)
#include "ErrorPresenterTest.moc"
