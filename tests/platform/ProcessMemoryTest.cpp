// Memory made ready for writing keeps what it holds, whatever the range: part of a page,
// pages of the heap, memory that may only be read.
#include "platform/ProcessMemory.h"

#include <QByteArray>
#include <QTest>

namespace {
// Three and a half pages of a pattern that no page of zeroes matches.
QByteArray Pattern()
{
    QByteArray bytes(3 * 4096 + 2048, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + 1);
    return bytes;
}

const char kReadOnly[] = "text that lies where it may only be read";
} // namespace

class ProcessMemoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void preparedMemoryKeepsItsContents_data()
    {
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("all of it") << qsizetype(0) << qsizetype(-1);
        QTest::newRow("within one page") << qsizetype(100) << qsizetype(200);
        QTest::newRow("across pages, off their edges") << qsizetype(4000) << qsizetype(9000);
        QTest::newRow("nothing") << qsizetype(10) << qsizetype(0);
    }
    void preparedMemoryKeepsItsContents()
    {
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, size);
        const QByteArray expected = Pattern();
        QByteArray memory = expected;
        memory.detach();
        platform::PrepareToWrite(memory.constData() + from,
                                 std::size_t(size < 0 ? memory.size() : size));
        QCOMPARE(memory, expected);
        memory[memory.size() - 1] = 'x'; // and it is still written as before
        QCOMPARE(memory.back(), 'x');
    }

    void readOnlyMemoryIsLeftAlone()
    {
        platform::PrepareToWrite(kReadOnly, sizeof kReadOnly);
        platform::PrepareToWrite(nullptr, 4096);
        QCOMPARE(QByteArray(kReadOnly), QByteArray("text that lies where it may only be read"));
    }
};

QTEST_GUILESS_MAIN(ProcessMemoryTest)
#include "ProcessMemoryTest.moc"
