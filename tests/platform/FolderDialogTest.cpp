// How the program asks for the game folder, with Qt's real widgets: the first start's
// window says what it needs and goes on or quits by its buttons; the chooser lists the
// game's file beside the folders, and takes the file or its folder alike.
#include "platform/FolderDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `dialogShown` on the modal window as soon as it is up; a window still open after
// the deadline is closed, and the test fails.
class WhenModal {
public:
    // Must be constructed before the call that opens the dialog: that call blocks, and both timers
    // fire from the event loop the dialog runs meanwhile. The timer callbacks hold `this`, so the
    // object has to stay in place until the call has returned.
    explicit WhenModal(std::function<bool(QWidget*)> dialogShown)
        : m_dialogShown(std::move(dialogShown))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            // A callback that returns false is asked again about 10 ms later, so it can wait for a
            // window that is up but not yet filled. Returning true ends the polling.
            if (QWidget* modal = QApplication::activeModalWidget())
                if (m_dialogShown(modal))
                    m_poll.stop();
        });
        m_poll.start();
        m_deadline.setSingleShot(true);
        // Rejecting the dialog lets the blocked call return, so the test fails on timedOut()
        // instead of hanging. A true answer does not stop this timer, so it also catches a dialog
        // that stays open after being answered.
        QObject::connect(&m_deadline, &QTimer::timeout, [this] {
            m_poll.stop();
            m_timedOut = true;
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        m_deadline.start(20000);
    }

    bool timedOut() const { return m_timedOut; }

private:
    std::function<bool(QWidget*)> m_dialogShown;
    QTimer m_poll;
    QTimer m_deadline;
    bool m_timedOut = false;
};

// The text must match exactly, including the ellipsis character; null when no button reads so.
QPushButton* ButtonReading(QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The names the chooser's list shows in the folder it is in.
QStringList Listed(QFileDialog* chooser)
{
    QStringList names;
    auto* list = chooser->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!list || !list->model())
        return names;
    // Rows are counted under the view's root index, the folder on show, not under the model's top.
    // An empty result can mean that the list is not there yet or not filled yet.
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
        names << list->model()->index(row, 0, root).data().toString();
    return names;
}

} // namespace

class FolderDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartWindowSaysWhatItNeeds_data();
    void firstStartWindowSaysWhatItNeeds();
    void chooserTakesTheFileOrItsFolder_data();
    void chooserTakesTheFileOrItsFolder();
};

void FolderDialogTest::firstStartWindowSaysWhatItNeeds_data()
{
    QTest::addColumn<QString>("button"); // empty: Escape
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("choose") << QStringLiteral("Choose the game folder\u2026") << true;
    QTest::newRow("quit") << QStringLiteral("Quit") << false;
    QTest::newRow("Escape") << QString() << false;
}

void FolderDialogTest::firstStartWindowSaysWhatItNeeds()
{
    QFETCH(QString, button);
    QFETCH(bool, goesOn);
    const auto dialog = platform::MakeSystemFolderDialog();
    QString title, shownText;
    const WhenModal answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        title = box->windowTitle();
        // Labels are gathered before the key press below, while the box is still open.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisible())
                shownText += label->text();
        if (button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (QPushButton* pressed = ButtonReading(box, button)) {
            // With no button of that text, no key is sent but polling still ends; the box then
            // stays up until the deadline rejects it, and timedOut() reports the failure.
            pressed->setFocus();
            QTest::keyClick(pressed, Qt::Key_Return);
        }
        return true;
    });
    const bool went = dialog->OfferToChoose(
        QStringLiteral("The game"), QStringLiteral("It needs the folder of AzureCrypt.exe."));
    // Checked before the result, because a box closed by the deadline could also give false and
    // pass for "Quit" or Escape.
    QVERIFY(!answer.timedOut());
    QCOMPARE(went, goesOn);
    QCOMPARE(title, QStringLiteral("The game"));
    QVERIFY2(shownText.contains("AzureCrypt.exe"), qPrintable(shownText));
}

void FolderDialogTest::chooserTakesTheFileOrItsFolder_data()
{
    QTest::addColumn<QString>("opensIn"); // relative to the root
    QTest::addColumn<QString>("choice");
    QTest::newRow("the game's file") << "game"
                                     << "game/AzureCrypt.exe";
    QTest::newRow("the game folder") << ""
                                     << "game";
}

void FolderDialogTest::chooserTakesTheFileOrItsFolder()
{
    QFETCH(QString, opensIn);
    QFETCH(QString, choice);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Creates "game" as well as "game/Art", so the folder holds a subfolder beside its two empty
    // files.
    QVERIFY(QDir(root.path()).mkpath("game/Art"));
    for (const char* name : {"game/AzureCrypt.exe", "game/data.dat"}) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString wanted = root.filePath(choice);
    // The list shows only last path parts: "game/AzureCrypt.exe" is looked for as
    // "AzureCrypt.exe".
    const QString listedName = QFileInfo(wanted).fileName();

    const auto dialog = platform::MakeSystemFolderDialog();
    QStringList listed;
    const WhenModal answer([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        if (!chooser)
            return false;
        listed = Listed(chooser);
        if (!listed.contains(listedName))
            return false; // the folder is still being read
        // Clicked in the list, as the player picks it.
        auto* list = chooser->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        // Listed() goes through the rows from 0 in order, so a name's position in it is its row in
        // the model.
        const QModelIndex item =
            list->model()->index(int(listed.indexOf(listedName)), 0, list->rootIndex());
        // Scrolling comes first, so that the item's rectangle lies inside the viewport when it is
        // clicked.
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        auto* buttons = chooser->findChild<QDialogButtonBox*>();
        QPushButton* accept = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        // Until the chooser reports exactly the wanted path and its button is enabled, nothing is
        // accepted; the next poll reads the list and clicks again.
        if (!accept || !accept->isEnabled() || chooser->selectedFiles().value(0) != wanted)
            return false;
        accept->click();
        return true;
    });
    const std::optional<QString> chosen =
        dialog->ChooseFolder(QStringLiteral("Choose"), root.filePath(opensIn));
    QVERIFY(!answer.timedOut());
    // A cancelled chooser gives no value, which becomes an empty string and fails here. For the
    // file row the expected result is the file's own path, not its folder.
    QCOMPARE(chosen.value_or(QString()), wanted);
    // The other row opens in the root, where only "game" is listed.
    if (opensIn == "game") // the files are listed beside the folders
        QVERIFY2(listed.contains("data.dat") && listed.contains("Art"),
                 qPrintable(listed.join(',')));
}

QTEST_MAIN(FolderDialogTest)
#include "FolderDialogTest.moc"
