// The automation mode as a script sees it: the real program, its JSON on
// standard output, its exit codes and messages.
#include "CountriesDb.h"
#include "LocalHttpServer.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the real executable once per test with a list of script steps, then checks its exit code,
// its error text and the JSON it prints. The helper that starts the process gathers all of this in
// one record, whose accessors pick control texts and events out of the JSON. Tests that need a
// network service run a local HTTP server in the same process, so the helper waits in an event
// loop instead of blocking. Environment variables steer the program towards that server and
// towards temporary data folders.
struct ProgramRun {
    int exitCode = -1;
    QJsonObject json;
    QString stderrText;
    QString stdoutText;

    // A missing control, or output that was not JSON, gives an empty string, because QJsonValue
    // turns absent members into empty objects and strings. An expected text that isn't empty
    // therefore fails cleanly.
    QString text(const char* control) const
    {
        return json.value(QStringLiteral("controls")).toObject().value(QLatin1String(control)).toObject()
            .value(QStringLiteral("text")).toString();
    }
    QJsonArray events() const { return json.value(QStringLiteral("events")).toArray(); }
};

// Runs the program to its end and collects its output. Entries in env are applied last, so they
// win over both the inherited environment and the defaults set here.
ProgramRun rigbench(const QStringList& args, const QMap<QString, QString>& env = {})
{
    // Static, so runs share one data folder that lasts until the test program exits, unless env
    // names another.
    static QTemporaryDir data;
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Removed before env is applied, so a test can still choose a platform of its own, as the
    // first-frame test does with offscreen.
    e.remove(QStringLiteral("QT_QPA_PLATFORM")); // the mode picks its platform itself
    e.insert(QStringLiteral("FIELDKIT_DATA_DIR"), data.path());
    for (auto it = env.begin(); it != env.end(); ++it)
        e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    // Waits in an event loop, so that servers of the test's own keep answering.
    QEventLoop loop;
    // Connected before the start, so that the end of even a very short run is not missed.
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 60 seconds if the program hangs; the state check below then fails. With
    // loop as its context, the timer can't fire once this function has returned.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    p.start(QStringLiteral(RIGBENCH_EXE), args);
    loop.exec();
    EXPECT_EQ(p.state(), QProcess::NotRunning);
    ProgramRun r;
    r.exitCode = p.exitCode();
    r.stdoutText = QString::fromUtf8(p.readAllStandardOutput());
    r.stderrText = QString::fromUtf8(p.readAllStandardError());
    // Text that isn't a JSON object leaves json empty, which is what runs that print nothing or
    // plain text get.
    r.json = QJsonDocument::fromJson(r.stdoutText.toUtf8()).object();
    return r;
}

// The expected values agree with each other by hand: Q = sqrt(200 / 50 - 1) = 1.732, so the coil's
// reactance is 50 x 1.732 = 86.60 ohms and the capacitor's 200 / 1.732 = 115.47 ohms. At 14 MHz
// these are 0.985 uh and 98.45 pf.
TEST(Automation, LNetworkWorkedExample)
{
    const ProgramRun r = rigbench({"--run", "L Network", "set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14",
                            "click:btnln_compute"});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_EQ(r.json.value(QStringLiteral("entry")).toString(), "L Network");
    EXPECT_EQ(r.text("lblln_c1"), "98.45 pf");
    EXPECT_EQ(r.text("lblln_l"), "0.985 uh");
    EXPECT_EQ(r.text("lblln_xc1"), "115.47 ohms");
    EXPECT_EQ(r.text("lblln_xl"), "86.60 ohms");
    EXPECT_TRUE(r.events().isEmpty());
    const QJsonObject button = r.json.value(QStringLiteral("controls")).toObject().value(QStringLiteral("btnln_compute")).toObject();
    EXPECT_EQ(button.value(QStringLiteral("class")).toString(), "button");
    EXPECT_TRUE(button.value(QStringLiteral("visible")).toBool());
    EXPECT_TRUE(button.value(QStringLiteral("enabled")).toBool());
    // The main window's own controls are reported under "window", apart from the panel's under
    // "controls".
    EXPECT_TRUE(r.json.value(QStringLiteral("window")).toObject().contains(QStringLiteral("lblMSG")));
}

// The comma must work both in the entry and in the results. At 14,2 instead of 14 the parts shrink
// by 14 / 14.2, so 98.45 pf becomes 97,06 pf, while the reactances, which depend only on the two
// resistances, keep their values.
TEST(Automation, CommaLocaleThroughout)
{
    const ProgramRun r = rigbench({"--run", "L Network", "set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14,2",
                            "click:btnln_compute"},
                           {{"LC_ALL", "de_DE.UTF-8"}});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.events().isEmpty()) << QJsonDocument(r.events()).toJson().toStdString();
    EXPECT_EQ(r.text("lblln_c1"), "97,06 pf");
    EXPECT_EQ(r.text("lblln_l"), "0,971 uh");
    EXPECT_EQ(r.text("lblln_xc1"), "115,47 ohms");
}

TEST(Automation, MessagesAndFocusAreReported)
{
    // The first click has valid numbers in the wrong order (50 is below 200), the second a field
    // that isn't a number. Each adds one event, and the script carries on after the first.
    const ProgramRun r = rigbench({"--run", "Inverted L Network", "set:ediln_r1=50", "set:ediln_r2=200",
                            "set:ediln_freq=14", "click:btnils_compute", "set:ediln_r1=x", "click:btnils_compute"});
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.events().size(), 2);
    EXPECT_EQ(r.events()[0].toObject().value(QStringLiteral("kind")).toString(), "message");
    EXPECT_EQ(r.events()[0].toObject().value(QStringLiteral("text")).toString(), "Impedance Error: R2 must be less than R1");
    EXPECT_EQ(r.events()[1].toObject().value(QStringLiteral("text")).toString(),
              "Impednace R1 is not a numerical value, try again");
    // The focus is read after the last step, so this shows that the rejected field received it.
    EXPECT_EQ(r.json.value(QStringLiteral("focus")).toString(), "ediln_r1");
}

TEST(Automation, HiddenControlsAreSkippedAndOpenReplacesThePanel)
{
    // A click on a hidden control is recorded as skipped and doesn't stop the script, unlike an
    // unknown name, which ends the run with code 2.
    const ProgramRun r = rigbench({"--run", "L Network", "click:StaticText1", "open:Reverse L Network", "set:edrln_r1=7"});
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.events().size(), 1);
    EXPECT_EQ(r.events()[0].toObject(), (QJsonObject{{"kind", "skipped"}, {"step", "click:StaticText1"}}));
    EXPECT_EQ(r.text("edrln_r1"), "7");
    // Only the panel now open is reported; the controls of the first one are gone from the JSON.
    EXPECT_FALSE(r.json.value(QStringLiteral("controls")).toObject().contains(QStringLiteral("edln_r1")));
}

TEST(Automation, ScriptFaultsExitWithCodeTwo)
{
    // Each row pairs an argument list with text that must occur somewhere in the error output.
    // Rows that begin with the program name and end in a line break also pin where the message
    // starts and ends.
    const std::pair<QStringList, const char*> rows[] = {
        {{"--run", "No Such Thing"}, "unknown catalogue entry: No Such Thing"},
        {{"--run", "L Network", "click:btnNowhere"}, "unknown control: btnNowhere"},
        {{"--run", "L Network", "set:lblln_c1=5"}, "not an edit"},
        {{"--run", "L Network", "dance:edln_r1"}, "unknown step: dance:edln_r1"},
        {{"--run", "L Network", "pick:ListBox1=Nothing"}, "unknown item 'Nothing' in ListBox1"},
        {{"--run", "L Network", "menu:Nowhere1"}, "unknown menu item: Nowhere1"},
        {{"--run"}, "--run needs a catalogue entry"},
        {{"--netwrok", "--run", "L Network"}, "rigbench: unknown option --netwrok\n"},
        {{"--points", "-n", "--run", "L Network"}, "rigbench: unknown option -n\n"},
        {{"L Network", "--run", "L Network"}, "rigbench: unexpected argument L Network before --run\n"},
        {{"--run", "L Network", "click:"}, "rigbench: step click: needs a control name\n"},
        {{"--run", "L Network", "click"}, "rigbench: step click needs a control name\n"},
        {{"--run", "L Network", "menu:"}, "rigbench: step menu: needs a control name\n"},
        {{"--run", "L Network", "set:=5"}, "rigbench: step set:=5 needs a control name\n"},
        {{"--run", "L Network", "type:=5"}, "step type:=5 needs a control name"},
        {{"--run", "L Network", "pick:=#0"}, "step pick:=#0 needs a control name"},
        {{"--run", "L Network", "check:"}, "step check: needs a control name"},
        {{"--run", "L Network", "uncheck:"}, "step uncheck: needs a control name"},
        {{"--run", "L Network", "slide:=3"}, "step slide:=3 needs a control name"},
        {{"--run", "L Network", "set:edln_r1"}, "step set:edln_r1 needs NAME=VALUE"},
    };
    for (const auto& [args, message] : rows) {
        const ProgramRun r = rigbench(args);
        EXPECT_EQ(r.exitCode, 2) << message;
        EXPECT_TRUE(r.stderrText.contains(QString::fromUtf8(message))) << r.stderrText.toStdString();
        // A faulty script must leave standard output empty, so a caller never takes partial JSON
        // for a result.
        EXPECT_TRUE(r.stdoutText.isEmpty());
    }
}

TEST(Automation, AboutBoxShowsTheVersionBlock)
{
    const ProgramRun r = rigbench({"--run", "L Network", "menu:About1"});
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.events().size(), 1);
    // A window that opens during the run is reported as an event carrying its own caption and
    // controls, so its texts are read from the event and not through ProgramRun::text.
    const QJsonObject about = r.events()[0].toObject();
    EXPECT_EQ(about.value(QStringLiteral("kind")).toString(), "window");
    EXPECT_EQ(about.value(QStringLiteral("caption")).toString(), "About");
    const QJsonObject controls = about.value(QStringLiteral("controls")).toObject();
    const auto text = [&](const char* name) {
        return controls.value(QLatin1String(name)).toObject().value(QStringLiteral("text")).toString();
    };
    EXPECT_EQ(text("ProductName"), "Rigbench");
    EXPECT_EQ(text("Version"), QStringLiteral("Versiom: ") + QStringLiteral(RIGBENCH_VERSION));
    EXPECT_TRUE(text("Copyright").startsWith(QStringLiteral("Copyright")));
    EXPECT_TRUE(text("LabelOS").startsWith(QStringLiteral("Operating System: ")));
    // The system's name differs between machines, so only the prefix and the presence of something
    // after it are checked.
    EXPECT_NE(text("LabelOS"), "Operating System: ");
    EXPECT_EQ(text("OKButton"), "OK");
}

// Reads the status label from the "window" part of the JSON, which ProgramRun::text doesn't
// search.
QString statusLine(const ProgramRun& r)
{
    return r.json.value(QStringLiteral("window")).toObject().value(QStringLiteral("lblMSG")).toObject()
        .value(QStringLiteral("text")).toString();
}

// Gives each test a fresh local server and data folder, and the environment that points the
// program at them.
class SolarService : public ::testing::Test {
protected:
    // A data folder past its first start, so the start-up has nothing to
    // fetch but the bulletin.
    void SetUp() override
    {
        // The file is closed, and so flushed, when db goes out of scope, before a test starts the
        // program that reads it.
        QFile db(data.filePath(QStringLiteral("countries.db")));
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
        db.write(makeCountriesDb({QStringLiteral("Iceland")}));
    }
    // Built on request because the server's address and port are known only at run time. The data
    // folder here replaces the shared one that rigbench sets.
    QMap<QString, QString> env() const
    {
        return {{"FIELDKIT_SPACEWEATHER_URL", server.url()},
                {"FIELDKIT_PROBE_HOST", QStringLiteral("127.0.0.1:%1").arg(server.port())},
                {"FIELDKIT_DATA_DIR", data.path()}};
    }

    QTemporaryDir data;

    LocalHttpServer server;
    // The status line is made from this text: flux 179, A-index 8, a K-index of 2.33 shown as 2,
    // and the time of issue.
    const QByteArray bulletin = ":Product: Geophysical Alert Message wwv.txt\n:Issued: 2024 Jun 21 1805 UTC\n"
                                "# Prepared by the service.\n#\nSolar-terrestrial indices for 20 June follow.\n"
                                "Solar flux 179 and estimated planetary A-index 8.\n"
                                "The estimated planetary K-index at 1800 UTC on 21 June was 2.33.\n";
};

TEST_F(SolarService, NetworkStartUpFetchesAtOnceAndSolarUpdateFetchesAgain)
{
    server.route("/text/wwv.txt", {200, "text/plain", bulletin, {}});
    const ProgramRun r = rigbench({"--network", "--run", "L Network", "menu:SolarUpdate1"}, env());
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_EQ(statusLine(r), "SFI:179    A-Index:8   K-Index:2    2024 Jun 21 1805 UTC");
    // One request comes from the start-up and one from the menu step.
    EXPECT_EQ(server.requests("/text/wwv.txt"), 2);
    EXPECT_TRUE(r.events().isEmpty());
}

TEST_F(SolarService, WithoutTheNetworkOptionNothingIsRequested)
{
    // The route is served even here, so a count of zero shows that the program didn't ask, and not
    // that the server had nothing to give.
    server.route("/text/wwv.txt", {200, "text/plain", bulletin, {}});
    const ProgramRun r = rigbench({"--run", "L Network", "menu:SolarUpdate1"}, env());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(server.requests("/text/wwv.txt"), 0);
    EXPECT_EQ(statusLine(r), "Solar Data Not available, try again later");
}

// The script has no steps, so the single error event comes from the fetch at start-up. The status
// line keeps the same text as a run without the network.
TEST_F(SolarService, AFailedRequestIsShownAndTheLineKept)
{
    server.route("/text/wwv.txt", {503, "text/plain", "down", {}});
    const ProgramRun r = rigbench({"--network", "--run", "L Network"}, env());
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.events().size(), 1);
    EXPECT_EQ(r.events()[0].toObject().value(QStringLiteral("kind")).toString(), "error");
    EXPECT_EQ(statusLine(r), "Solar Data Not available, try again later");
}

} // namespace

namespace {

// The window's first frame comes before any calculator code is loaded: the
// dynamic loader's own record (LD_DEBUG) lists every library initialised
// until the program quits at that frame.
TEST(Startup, TheFirstFrameComesBeforeAnyCalculatorCode)
{
    // LD_DEBUG makes the loader write its record to standard error, where rigbench collects it
    // along with the program's own messages.
    const ProgramRun r = rigbench({}, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                                       {QStringLiteral("RIGBENCH_REPORT_FIRST_FRAME"), QStringLiteral("1")},
                                       {QStringLiteral("LD_DEBUG"), QStringLiteral("files")}});
    ASSERT_EQ(r.exitCode, 0) << r.stderrText.toStdString();
    EXPECT_TRUE(r.stdoutText.startsWith(QStringLiteral("first-frame-epoch-ms "))) << r.stdoutText.toStdString();
    // Guards the loop below: with no loader record, every search for a library would come up empty
    // and the test would pass without proving anything.
    ASSERT_TRUE(r.stderrText.contains(QStringLiteral("librigbench_shell"))) << "the loader's record is there";
    for (const char* library : {"librigbench_panels", "libQt6Charts", "libQt6Sql", "libQt6Network",
                                "libQt6PrintSupport", "libzip"})
        EXPECT_FALSE(r.stderrText.contains(QLatin1String(library))) << library << " was loaded before the first frame";
}

} // namespace
