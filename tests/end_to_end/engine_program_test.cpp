#include "platform/folders.h"
#include "platform/version.h"
#include "tests/end_to_end/raw_client.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QDomDocument>

namespace vexo::test {
namespace {

struct Outcome {
    int exitCode;
    QByteArray errors;
    QByteArray output;
};

Outcome run(const QStringList& arguments, const QString& program = enginePath()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_DIRS", homePath("system"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        ADD_FAILURE() << "vexo " << arguments.join(' ').toStdString() << " did not end";
        process.kill();
        process.waitForFinished();
    }
    const QByteArray errors = process.readAllStandardError();
    expectNoThreadMistakes(QString::fromUtf8(errors), "vexo " + arguments.join(' '));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, errors,
            process.readAllStandardOutput()};
}

Outcome run(const QString& argument, const QString& program = enginePath()) {
    return run(QStringList{argument}, program);
}

TEST(EngineProgram, RegistersAndUnregistersWithAnyPrefixAndLetterCase) {
    const struct {
        QString add;
        QString remove;
        QString folder;
    } cases[] = {
        {"/RegServerPerUser", "-UNREGSERVERPERUSER", dataFolder()},
        {"--regserver", "/unregserver", homePath("system")},
    };
    for (const auto& [add, remove, folder] : cases) {
        const QString service = folder + "/dbus-1/services/org.vexo.Engine.service";
        QStringList interfaces;
        for (const char* name : {"org.vexo.Engine", "org.vexo.ICFD_VEXO", "org.vexo.ICFD_VEXOEvents"})
            interfaces.append(folder + "/dbus-1/interfaces/" + name + ".xml");

        EXPECT_EQ(run(add).exitCode, 0);
        EXPECT_TRUE(contentsOf(service).contains(" --embedding\n"));
        for (const QString& interface : interfaces)
            EXPECT_TRUE(QDomDocument().setContent(contentsOf(interface))) << interface;

        EXPECT_EQ(run(remove).exitCode, 0);
        EXPECT_FALSE(QFile::exists(service) || std::ranges::any_of(interfaces, [](const QString& path) {
                         return QFile::exists(path);
                     }));
        EXPECT_EQ(run(remove).exitCode, 0);
    }
}

TEST(EngineProgram, InstallsForEachKindOfPathWhatItServesWithTheEventsNumbered) {
    ASSERT_EQ(run("--regserverperuser").exitCode, 0);
    const auto documentOf = [](const QString& name) {
        QDomDocument xml;
        EXPECT_TRUE(xml.setContent(contentsOf(dataFolder() + "/dbus-1/interfaces/" + name + ".xml")));
        return xml.documentElement();
    };
    const auto interfacesOf = [](const QDomElement& node) {
        QStringList names;
        for (auto interface = node.firstChildElement("interface"); !interface.isNull();
             interface = interface.nextSiblingElement("interface"))
            names.append(interface.attribute("name"));
        return names;
    };
    const QDomElement factory = documentOf("org.vexo.Engine");
    EXPECT_EQ(factory.attribute("name"), "/org/vexo/Engine");
    EXPECT_EQ(interfacesOf(factory), QStringList{"org.vexo.Factory"});
    const QDomElement object = documentOf("org.vexo.ICFD_VEXO");
    EXPECT_FALSE(object.hasAttribute("name")) << "each object has a path of its own";
    EXPECT_EQ(interfacesOf(object), (QStringList{"org.vexo.Object", "org.vexo.ICFD_VEXO"}));
    const QDomElement sink = documentOf("org.vexo.ICFD_VEXOEvents");
    EXPECT_EQ(interfacesOf(sink), QStringList{"org.vexo.ICFD_VEXOEvents"});

    const QDomElement events = sink.firstChildElement("interface");
    QStringList numbered;
    for (auto event = events.firstChildElement("method"); !event.isNull();
         event = event.nextSiblingElement("method"))
        if (event.firstChildElement("annotation").attribute("name") == "org.vexo.DispId")
            numbered.append(event.attribute("name") + '=' +
                            event.firstChildElement("annotation").attribute("value"));
    EXPECT_EQ(numbered.size(), 18);
    EXPECT_TRUE(numbered.contains("OnJETextData=215"));
}

TEST(EngineProgram, ReportsARegistrationThatFailed) {
    putFile(homePath("system"), "a file where the folder should be");
    const Outcome outcome = run("-regserver");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.errors.contains("system/dbus-1")) << outcome.errors.toStdString();
}

TEST(EngineProgram, IsStartedByTheBusOnceRegisteredWhereverItLies) {
    const QString program = homePath("Ana's \"shop\" ţ/vexo");
    putFile(program, contentsOf(enginePath()));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_EQ(run("--regserverperuser", program).exitCode, 0);
    const PrivateBus bus(PrivateBus::Engine::NotInstalled);

    RawClient client;
    EXPECT_EQ(client.get("codePage"), 1250U);
    client.release();
}

TEST(EngineProgram, StartedByTheUserOutlivesItsObjectsAndRefusesASecondEngine) {
    QProcess first;
    {
        const PrivateBus bus(PrivateBus::Engine::NotInstalled);
        first.start(enginePath(), {});
        RawClient client;
        ASSERT_TRUE(eventually([&] { return client.obtain().errorName().isEmpty(); }));
        client.release();

        const Outcome second = run("/automation");
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_TRUE(second.errors.contains("already running"));
        EXPECT_EQ(client.obtain().errorName(), "");
    }
    ASSERT_TRUE(first.waitForFinished(60'000)) << "it ends with its bus";
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
}

TEST(EngineProgram, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnowWhileAnotherEngineServes) {
    QProcess serving;
    {
        const PrivateBus bus(PrivateBus::Engine::NotInstalled);
        serving.start(enginePath(), {});
        RawClient client;
        ASSERT_TRUE(eventually([&] { return client.obtain().errorName().isEmpty(); }));

        const QByteArray version = "vexo " + programVersion().toString().toUtf8() + "\n";
        const struct {
            QStringList arguments;
            int exitCode;
            QByteArray output;
            QByteArray error;
        } cases[] = {
            {{"--help"}, 0, "Usage: vexo", ""},
            {{"-Help", "/embedding"}, 0, "Usage: vexo", ""},
            {{"/VERSION"}, 0, version, ""},
            {{"-platform", "offscreen", "--version", "-style=fusion"}, 0, version, ""},
            {{"--embedding", "--quiet"}, 2, "", "unknown switch \"--quiet\""},
            {{"--help", "shop"}, 2, "", "unexpected argument \"shop\""},
            {{"-platform"}, 2, "", "\"-platform\""},
        };
        for (const auto& [arguments, exitCode, output, error] : cases) {
            const Outcome outcome = run(arguments);
            EXPECT_EQ(outcome.exitCode, exitCode) << arguments.join(' ').toStdString();
            EXPECT_TRUE(outcome.output.startsWith(output)) << outcome.output.toStdString();
            EXPECT_TRUE(error.isEmpty() ? outcome.errors.isEmpty() : outcome.errors.contains(error))
                << outcome.errors.toStdString();
        }
        EXPECT_EQ(client.obtain().errorName(), "") << "the engine that serves is undisturbed";
        client.release();
    }
    ASSERT_TRUE(serving.waitForFinished(60'000));
    EXPECT_EQ(serving.exitCode(), 0);
}

TEST(EngineProgram, ServesWithoutWindowsWhenTheDisplayIsDead) {
    qputenv("DISPLAY", "/nowhere:0");
    const auto restore = qScopeGuard([] { qunsetenv("DISPLAY"); });
    ConnectedRig rig;

    EXPECT_EQ(rig.engine.execute_Script_V1(client::TScriptType::KS, "^Change the paper"), 0);
    EXPECT_TRUE(rig.bus.engineOutput().contains("Change the paper"));
    // The object's thread has the main thread read the screen that the engine fell back on.
    EXPECT_GT(rig.engine.get_SystemInfo("System.WorkArea.Right").toInt(), 0);
}

TEST(EngineProgram, SaysSoWhenThereIsNoBus) {
    const Outcome outcome = run("--embedding");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.errors.contains("session bus"));
}

} // namespace
} // namespace vexo::test
