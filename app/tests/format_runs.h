#pragma once

#include <QApplication>
#include <QMetaMethod>
#include <QStringList>
#include <QTest>

// The window tests run in the Polish format (',') and again in the C locale ('.'). A test whose outcome
// cannot depend on the decimal separator (places, colours, tab order, which window opens) is marked, and the
// run started with SKIP_SEPARATOR_FREE set leaves it out:
//
//   private slots:
//       SEPARATOR_FREE void tabOrderAsDesigned() { ... }
//
// moc keeps the mark as the slot's tag; the compiler sees nothing.
#ifndef Q_MOC_RUN
#define SEPARATOR_FREE
#endif

namespace formats {

// The command line of the run: as given, and where SKIP_SEPARATOR_FREE is set, followed by the names of the
// test functions that are not marked SEPARATOR_FREE, so that Qt Test runs only those.
inline QStringList TestArguments(const QObject &tests, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!qEnvironmentVariableIsSet("SKIP_SEPARATOR_FREE"))
        return arguments;
    const QMetaObject &meta = *tests.metaObject();
    const QStringList fixture{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && !fixture.contains(name) && !name.endsWith("_data") &&
            qstrcmp(method.tag(), "SEPARATOR_FREE") != 0)
            arguments << name;
    }
    return arguments;
}

} // namespace formats

// QTEST_MAIN for a window test whose separator-free tests run once.
#define WINDOW_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tests;                                                                                    \
        return QTest::qExec(&tests, formats::TestArguments(tests, argc, argv));                              \
    }
