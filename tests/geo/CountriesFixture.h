#pragma once
// The shipped countries database, opened as the program opens it, and runs
// of the program itself over a data folder that a test prepares.
#include "DataModule.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

inline void openShippedCountries()
{
    ASSERT_EQ(datamodule::openReadOnly(datamodule::kCountriesConnection, QStringLiteral(GEO_COUNTRIES_DB)), QString());
}

// The data folder holds the countries database, as after the first start.
inline void prepareDataFolder(const QString& folder)
{
    QFile::remove(folder + QStringLiteral("/countries.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GEO_COUNTRIES_DB), folder + QStringLiteral("/countries.db")));
}

// "Countries" in the automation mode of a program of its own over dataDir.
inline QJsonObject runCountries(const QString& dataDir, const QStringList& steps,
                                const QMap<QString, QString>& env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    e.insert(QStringLiteral("FIELDKIT_DATA_DIR"), dataDir);
    for (auto it = env.begin(); it != env.end(); ++it)
        e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(RIGBENCH_EXE), QStringList{QStringLiteral("--run"), QStringLiteral("Countries")} + steps);
    EXPECT_TRUE(p.waitForFinished(60000));
    const QJsonObject doc = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_FALSE(doc.isEmpty()) << p.readAllStandardError().toStdString();
    return doc;
}

inline QString controlText(const QJsonObject& doc, const char* name)
{
    return doc.value(QStringLiteral("controls")).toObject().value(QString::fromLatin1(name)).toObject()
        .value(QStringLiteral("text")).toString();
}
