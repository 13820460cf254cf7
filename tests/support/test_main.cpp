// The test programs' main: a QApplication on the offscreen platform with a
// fixed locale, so widget and number tests run anywhere.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rigbench"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
