#pragma once
// A calculator driven by the automation mode in a program of its own, for
// tests of module-wide values that no earlier test in this program may have
// set. Include only in test programs (they define RIGBENCH_EXE).
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QJsonObject freshRun(const QString& entry, const QStringList& steps)
{
    const QTemporaryDir data;
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("QT_QPA_PLATFORM")); // the automation mode picks its platform itself
    e.insert(QStringLiteral("FIELDKIT_DATA_DIR"), data.path());
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(RIGBENCH_EXE), QStringList{QStringLiteral("--run"), entry} + steps);
    EXPECT_TRUE(p.waitForFinished(60000));
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
