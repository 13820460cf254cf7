// A filter exported under a name used before: the user is asked before the
// four files are replaced; No keeps them all and opens nothing, and a
// failure part way (a folder where the Touchstone file goes) leaves every
// earlier file as it was and says the system's reason.
#include "PanelHarness.h"
#include "SimulatorFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const char* const kExtensions[] = {".asc", ".plt", ".cir", ".s2p"};

TEST(FilterExport, AsksBeforeReplacingAndKeepsEveryFileOnNoOrOnFailure)
{
    SimulatorFolder sim;
    PanelHarness h(QStringLiteral("Low Pass Filter"));
    h.steps({"pick:gbFilter=Butterworth", "set:edFreq=7", "answer:lp", "click:btnExport"});
    ASSERT_TRUE(h.messages().empty()) << "a new name asks nothing";
    QStringList first;
    for (const char* e : kExtensions)
        first << sim.read(QStringLiteral("lp") + QLatin1String(e));
    ASSERT_TRUE(first[0].contains(QStringLiteral("7 MHz")));
    ASSERT_FALSE(first[3].isEmpty());

    // Another design under the same name, declined.
    h.ui().clear();
    h.ui().queueButton(mbNo);
    h.steps({"set:edFreq=14", "answer:lp", "click:btnExport"});
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.messages()[0],
              QStringLiteral("\"lp.asc\", \"lp.plt\", \"lp.cir\" and \"lp.s2p\" already exist in %1. Replace them?")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(sim.folder()))));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sim.read(QStringLiteral("lp") + QLatin1String(kExtensions[i])), first[i]) << kExtensions[i];
    EXPECT_TRUE(h.ui().texts(QStringLiteral("open")).empty()) << "nothing written, nothing opened";

    // Accepted, all four are the new design's.
    h.ui().clear();
    h.steps({"answer:lp", "click:btnExport"});
    EXPECT_TRUE(sim.read(QStringLiteral("lp.asc")).contains(QStringLiteral("14 MHz")));
    EXPECT_NE(sim.read(QStringLiteral("lp.s2p")), first[3]);
    EXPECT_EQ(h.ui().texts(QStringLiteral("open")).size(), 1u);

    // A folder where the last file goes: the first three stay as they were.
    QStringList second;
    for (const char* e : kExtensions)
        second << sim.read(QStringLiteral("lp") + QLatin1String(e));
    ASSERT_TRUE(QFile::remove(sim.folder() + QStringLiteral("lp.s2p")));
    ASSERT_TRUE(QDir().mkdir(sim.folder() + QStringLiteral("lp.s2p")));
    h.ui().clear();
    h.steps({"set:edFreq=21", "answer:lp", "click:btnExport"});
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors()[0], QStringLiteral("Cannot create file \"%1\". Is a directory. No file was changed.")
                                 .arg(QDir::toNativeSeparators(sim.folder() + QStringLiteral("lp.s2p"))));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sim.read(QStringLiteral("lp") + QLatin1String(kExtensions[i])), second[i]) << kExtensions[i];
    EXPECT_TRUE(h.ui().texts(QStringLiteral("open")).empty());
}

} // namespace
