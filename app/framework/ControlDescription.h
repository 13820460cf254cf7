#pragma once
// How a control is described to scripts and tests: its class, text, state
// and, for charts, its series.
#include <QJsonObject>
#include <QString>

class QWidget;

QString controlClass(const QWidget* w);
// Describes one control as the automation document lists it.
QJsonObject describeControl(const QWidget* w, const QWidget* window, bool points);
// Every named control below root that belongs to window (none below skip), by name.
QJsonObject describeControls(const QWidget* root, const QWidget* skip, const QWidget* window, bool points);
