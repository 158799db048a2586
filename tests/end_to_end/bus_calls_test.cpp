#include "tests/end_to_end/raw_client.h"
#include "tests/rig/rig.h"
#include "tests/support/testing.h"

#include <QDBusArgument>
#include <QDomDocument>

namespace vexo::test {
namespace {

class BusCalls : public testing::Test, protected Rig {
protected:
    void open() {
        ASSERT_EQ(client.result("set_TCPIP", {"127.0.0.1", QVariant::fromValue(device.listen())}), 0);
        ASSERT_EQ(client.result("open_Connection"), 0);
        device.clearRecords();
    }

    RawClient client;
};

QList<QDomElement> childrenOf(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> children;
    for (auto child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag))
        children.append(child);
    return children;
}

QDomElement childNamed(const QDomElement& parent, const QString& tag, const QString& name) {
    for (const QDomElement& child : childrenOf(parent, tag))
        if (child.attribute("name") == name)
            return child;
    return {};
}

QString annotation(const QDomElement& element, const QString& name) {
    return childNamed(element, "annotation", name).attribute("value");
}

QString signatureOf(const QDomElement& method, const QString& direction) {
    QString signature;
    for (const QDomElement& argument : childrenOf(method, "arg"))
        if (argument.attribute("direction") == direction)
            signature += argument.attribute("type");
    return signature;
}

QDomElement describedInterface(RawClient& client, const QString& name) {
    QDomDocument xml;
    EXPECT_TRUE(xml.setContent(client.call("Introspect", {}, "org.freedesktop.DBus.Introspectable")
                                   .arguments()
                                   .value(0)
                                   .toString()));
    return childNamed(xml.documentElement(), "interface", name);
}

TEST_F(BusCalls, TheReplyIsTheResultAndThenTheInOutValues) {
    open();
    device.next(62).answer("0\tţară\t");

    const QDBusMessage reply = client.call("execute_Command", {62, "", "stale"});

    EXPECT_EQ(reply.signature(), "is");
    EXPECT_EQ(reply.arguments(), (QVariantList{0, "0\tţară\t"}));
    EXPECT_EQ(client.call("get_InputParams_Count", {"Fiscal_Open", 0}).arguments(), (QVariantList{0, 3}));
    EXPECT_EQ(client.call("cancel_Loop").signature(), "");
    EXPECT_EQ(client.call("close_Connection", {}, "").signature(), "i") << "naming the interface is optional";
}

// The bus stops reading a connection while what it has read and not yet freed passes 63 MB, and goes on as
// that is freed, by whichever thread frees it.
TEST_F(BusCalls, ACallLargerThanTheBusReadsAheadLeavesTheEngineListeningToEveryone) {
    const QString text(36 * 1024 * 1024, 'x');
    EXPECT_EQ(client.call("execute_Command", {0, text, text}).signature(), "is");

    RawClient other;
    EXPECT_EQ(other.obtain().errorName(), "");
    EXPECT_EQ(client.call("execute_Command", {0, text, text}).signature(), "is");
}

TEST_F(BusCalls, AStrangerCanIntrospectEveryMemberWithItsDispId) {
    client.obtain();
    RawClient stranger;
    stranger.object = client.object;
    const QDomElement members = describedInterface(stranger, membersInterface);

    qsizetype count = 0;
    QSet<int> ids;
    for (const QDomElement& member : childrenOf(members, "method") + childrenOf(members, "property")) {
        count += member.attribute("access") == "readwrite" ? 2 : 1;
        ids.insert(annotation(member, "org.vexo.DispId").toInt());
    }
    EXPECT_EQ(count, 173);
    EXPECT_EQ(ids.size(), 159);

    const QDomElement language = childNamed(members, "property", "language");
    EXPECT_EQ(annotation(language, "org.vexo.DispId"), "229");
    EXPECT_EQ(annotation(language, "org.freedesktop.DBus.Property.EmitsChangedSignal"), "false");
    EXPECT_EQ(annotation(members, "org.vexo.Enumeration." + annotation(language, "org.vexo.Type")),
              "English = 0, Romanian = 1");
    EXPECT_FALSE(describedInterface(stranger, propertiesInterface).isNull());
}

TEST_F(BusCalls, EachPathListsWhatItServesAndAnswersForEachAsItsInterfaceSays) {
    client.obtain();
    RawClient factory;
    factory.object = "/org/vexo/Engine";
    const QStringList everywhere = {"org.freedesktop.DBus.Introspectable", "org.freedesktop.DBus.Peer",
                                    propertiesInterface};
    const auto interfacesOf = [](RawClient& caller) {
        QDomDocument xml;
        EXPECT_TRUE(xml.setContent(caller.call("Introspect", {}, "org.freedesktop.DBus.Introspectable")
                                       .arguments()
                                       .value(0)
                                       .toString()));
        QStringList names;
        for (const QDomElement& interface : childrenOf(xml.documentElement(), "interface"))
            names.append(interface.attribute("name"));
        names.sort();
        return names;
    };
    EXPECT_EQ(interfacesOf(factory), everywhere + QStringList{"org.vexo.Factory"});
    EXPECT_EQ(interfacesOf(client), (everywhere + QStringList{"org.vexo.ICFD_VEXO", "org.vexo.Object"}));

    const auto variant = QVariant::fromValue(QDBusVariant(1));
    const struct {
        RawClient& caller;
        QString interface;
        QString member;
        QVariantList arguments;
        QString error;
    } cases[] = {
        {factory, propertiesInterface, "GetAll", {"org.vexo.Factory"}, ""},
        {factory, propertiesInterface, "Get", {"org.vexo.Factory", "Count"}, "UnknownProperty"},
        {factory, propertiesInterface, "Set", {"org.vexo.Factory", "Count", variant}, "UnknownProperty"},
        {factory, propertiesInterface, "GetAll", {membersInterface}, "UnknownInterface"},
        {factory, propertiesInterface, "Get", {"org.example.Other", "Count"}, "UnknownInterface"},
        {factory, "org.example.Other", "CreateInstance", {}, "UnknownInterface"},
        {factory, "org.vexo.Factory", "DestroyInstance", {}, "UnknownMethod"},
        {factory, "org.freedesktop.DBus.Peer", "Ping", {}, ""},
        {client, "org.vexo.ICFD_VEXOEvents", "OnAfterOpenConnection", {}, "UnknownInterface"},
        {client, propertiesInterface, "GetAll", {"org.vexo.ICFD_VEXOEvents"}, "UnknownInterface"},
        {client, "org.example.Other", "close_Connection", {}, "UnknownInterface"},
        {client, "org.freedesktop.DBus.Peer", "Ping", {}, ""},
    };
    for (const auto& call : cases)
        EXPECT_EQ(call.caller.call(call.member, call.arguments, call.interface).errorName(),
                  call.error.isEmpty() ? "" : "org.freedesktop.DBus.Error." + call.error)
            << call.interface << ' ' << call.member;
}

TEST_F(BusCalls, EveryMemberTakesAndGivesTheTypesThatIntrospectionStates) {
    const QMap<QChar, QVariant> samples{{'b', false},
                                        {'i', 0},
                                        {'u', 0U},
                                        {'q', QVariant::fromValue<quint16>(0)},
                                        {'y', QVariant::fromValue<quint8>(0)},
                                        {'s', ""}};
    device.linkAsComPort(1);
    const QDomElement members = describedInterface(client, membersInterface);
    for (const QDomElement& property : childrenOf(members, "property")) {
        const QString name = property.attribute("name");
        const QVariant value = client.get(name);
        EXPECT_EQ(value.typeId(), samples[property.attribute("type").at(0)].typeId()) << name;
        EXPECT_EQ(client.put(name, value).errorName().isEmpty(), property.attribute("access") == "readwrite")
            << name;
    }
    for (const QDomElement& method : childrenOf(members, "method")) {
        QVariantList arguments;
        for (const QChar type : signatureOf(method, "in"))
            arguments.append(samples[type]);
        const QDBusMessage reply = client.call(method.attribute("name"), arguments);
        EXPECT_EQ(reply.errorName(), "") << method.attribute("name");
        EXPECT_EQ(reply.signature(), signatureOf(method, "out")) << method.attribute("name");
    }
}

TEST_F(BusCalls, ABadCallGetsAClearErrorAndChangesNothing) {
    const auto variant = [](const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); };
    const struct {
        QString interface;
        QString member;
        QVariantList arguments;
        QString error;
    } cases[] = {
        {membersInterface, "execute_Command", {74, ""}, "InvalidArgs"},
        {membersInterface, "set_TCPIP", {"10.0.0.1", 70000}, "InvalidArgs"},
        {membersInterface, "close_Connection", {1}, "InvalidArgs"},
        {membersInterface, "execute_command", {74, "", ""}, "UnknownMethod"},
        {membersInterface, "language", {}, "UnknownMethod"},
        {"org.vexo.Object", "open_Connection", {}, "UnknownMethod"},
        {"org.vexo.Object", "Advise", {"/text"}, "InvalidArgs"},
        {"org.vexo.Object", "Unadvise", {7U}, "InvalidArgs"},
        {propertiesInterface, "Get", {membersInterface}, "InvalidArgs"},
        {propertiesInterface, "Get", {membersInterface, "colour"}, "UnknownProperty"},
        {propertiesInterface, "Get", {"org.example.Other", "language"}, "UnknownInterface"},
        {propertiesInterface, "Set", {membersInterface, "language", variant("1")}, "InvalidArgs"},
        {propertiesInterface, "Set", {membersInterface, "language", variant(QVariantList{1})}, "InvalidArgs"},
        {propertiesInterface, "Set", {membersInterface, "tcpip_Port", variant(1)}, "PropertyReadOnly"},
    };
    for (const auto& bad : cases)
        EXPECT_EQ(client.call(bad.member, bad.arguments, bad.interface).errorName(),
                  "org.freedesktop.DBus.Error." + bad.error)
            << bad.member;

    EXPECT_EQ(client.get("language"), 0);
    EXPECT_EQ(client.get("tcpip_Address"), "127.0.0.1");
}

TEST_F(BusCalls, OnlyAHolderMayUseAnObjectThoughAnyoneMayBrowseIt) {
    open();
    RawClient stranger;
    stranger.object = client.object;

    for (const QDBusMessage& reply :
         {stranger.call("execute_Command", {70, "1\t100.00\t", ""}), stranger.put("language", 1),
          stranger.call("Get", {membersInterface, "codePage"}, propertiesInterface), stranger.advise(),
          stranger.release(), stranger.call("GetAll", {"org.vexo.Object"}, propertiesInterface)})
        EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.AccessDenied");
    const QDBusMessage browsed = stranger.call("GetAll", {membersInterface}, propertiesInterface);
    EXPECT_EQ(qdbus_cast<QVariantMap>(browsed.arguments().value(0)).value("codePage"), 1250U);
    EXPECT_TRUE(device.commands().isEmpty());

    stranger.object += "0";
    EXPECT_EQ(stranger.call("close_Connection").errorName(), "org.freedesktop.DBus.Error.UnknownObject");
    EXPECT_EQ(client.get("connected_ToDevice"), true);
}

TEST_F(BusCalls, GetAllDisturbsNothing) {
    client.advise();
    for (const bool connected : {false, true}) {
        if (connected) {
            open();
            device.next(62).refuse(-111005);
            client.call("execute_Command", {62, "", ""});
            device.clearRecords();
        }
        client.events.clear();
        const QVariant lastError = client.get("lastError_Code");

        const auto values = qdbus_cast<QVariantMap>(
            client.call("GetAll", {membersInterface}, propertiesInterface).arguments().value(0));

        EXPECT_EQ(values.value("codePage"), 1250U);
        EXPECT_FALSE(values.contains("connected_ToLAN"));
        EXPECT_EQ(client.get("lastError_Code"), lastError);
        EXPECT_TRUE(client.events.isEmpty());
        EXPECT_TRUE(device.commands().isEmpty());
    }
}

} // namespace
} // namespace vexo::test
