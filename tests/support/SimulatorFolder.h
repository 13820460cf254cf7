#pragma once
// The circuit simulator's folder under a Documents folder of the test's own.
// Make it before the window, which looks for the folder at start-up.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SimulatorFolder {
public:
    SimulatorFolder();
    ~SimulatorFolder();

    QString folder() const; // with the trailing separator
    QString read(const QString& name) const; // a file in it, "" when missing
    // Every file in the Documents folder and in the simulator's folder.
    QStringList everything() const;

private:
    QTemporaryDir documents_;
    QByteArray old_;
};
