#include "platform/automation/type_library.h"

#include "platform/automation/bus.h"
#include "platform/automation/enumerations.h"

namespace vexo::automation {
namespace {

constexpr EnumerationText enumerations[] = {
    textOf(TVexoLanguage{}), textOf(TTransportProtocol{}), textOf(TDeviceType{}),    textOf(TDeviceModel{}),
    textOf(TScriptType{}),   textOf(TCodeType{}),          textOf(TDocumentTypes{}),
};

/// An element on lines of its own, with its children indented.
QString element(const QString& tag, const QString& attributes, QString children = {}) {
    const QString opening = attributes.isEmpty() ? tag : tag + ' ' + attributes;
    if (children.isEmpty())
        return QString("<%1/>\n").arg(opening);
    children.chop(1);
    return QString("<%1>\n  %2\n</%3>\n").arg(opening, children.replace("\n", "\n  "), tag);
}

QString attribute(const QString& key, const QString& value) {
    return QString(R"(%1="%2")").arg(key, value.toHtmlEscaped());
}

QString annotation(const QString& name, const QString& value) {
    return element("annotation", attribute("name", name) + ' ' + attribute("value", value));
}

QString documentation(const QString& text) {
    return annotation("org.vexo.Doc", text);
}

/// An argument or a property; `role` is its direction or access.
QString value(const QString& tag, const QString& name, ValueType type, const QString& role,
              QString annotations = {}) {
    if (type.enumeration)
        annotations += annotation("org.vexo.Type", type.enumeration);
    return element(tag, attribute("name", name) + ' ' + attribute("type", QChar(type.wire)) + ' ' + role,
                   annotations);
}

QString input(const QString& name, ValueType type) {
    return value("arg", name, type, attribute("direction", "in"));
}

QString output(const QString& name, ValueType type) {
    return value("arg", name, type, attribute("direction", "out"));
}

QString method(const QString& name, const QString& children) {
    return element("method", attribute("name", name), children);
}

QString interface(const QString& name, const QString& children) {
    return element("interface", attribute("name", name), children);
}

QString argumentsOf(const Declaration& member) {
    QString inputs;
    QString outputs = member.type.wire ? output("Result", member.type) : QString();
    for (const Parameter& parameter : member.parameters) {
        inputs += input(parameter.name, parameter.type);
        if (parameter.inOut)
            outputs += output(parameter.name, parameter.type);
    }
    return inputs + outputs;
}

QString xmlOf(const Declaration& member) {
    const QString annotations =
        annotation("org.vexo.DispId", QString::number(member.dispId)) + documentation(member.doc);
    if (member.kind == MemberKind::Method || member.kind == MemberKind::Event)
        return method(member.name, annotations + argumentsOf(member));
    return value("property", member.name, member.type,
                 attribute("access", member.kind == MemberKind::ReadWrite ? "readwrite" : "read"),
                 annotations + annotation("org.freedesktop.DBus.Property.EmitsChangedSignal", "false"));
}

QString membersXml() {
    QString xml =
        documentation("Dispatch interface for CFD_VEXO Object") + annotation("org.vexo.Version", "1.1");
    for (const EnumerationText& enumeration : enumerations)
        xml += annotation(QString("org.vexo.Enumeration.") + enumeration.name, enumeration.values);
    for (const Declaration& member : declarations())
        if (member.kind != MemberKind::Event)
            xml += xmlOf(member);
    return interface(membersInterface, xml);
}

} // namespace

QString factoryXml() {
    const QString object = output("object", {'o'});
    return interface(
        factoryInterface,
        method("CreateInstance", documentation("A new object, held by the caller.") + object) +
            method("GetActiveObject",
                   documentation("The object in the running-object table, now also held by the caller.") +
                       object));
}

QString objectXml() {
    const QString advise = documentation("Sends the events to an object of the caller.") +
                           input("sink", {'o'}) + output("cookie", {'u'});
    const QString unadvise = documentation("Disconnects a sink.") + input("cookie", {'u'});
    const QString release =
        documentation("The caller stops being a holder; the object ends with its last one.");
    return interface(objectInterface, documentation("CFD_VEXO Object") + method("Advise", advise) +
                                          method("Unadvise", unadvise) + method("Release", release)) +
           membersXml();
}

QString eventsXml() {
    QString xml = documentation("Events interface for CFD_VEXO Object");
    for (const Declaration& member : declarations())
        if (member.kind == MemberKind::Event)
            xml += xmlOf(member);
    return interface(eventsInterface, xml);
}

std::vector<TypeLibraryFile> typeLibrary() {
    const auto document = [](const QString& comment, const QString& node) {
        return "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<!-- " +
               comment + " -->\n" + node;
    };
    // Only the factory's path is known beforehand.
    return {
        {.name = serviceName,
         .xml = document("The class factory of the engine " + serviceName + '.',
                         element("node", attribute("name", factoryPath), factoryXml()))},
        {.name = membersInterface,
         .xml = document("Each object, at the path that CreateInstance or GetActiveObject gives.",
                         element("node", {}, objectXml()))},
        {.name = eventsInterface,
         .xml = document(
             "The sink that a client serves for an object's events, at the path it passes to Advise.",
             element("node", {}, eventsXml()))},
    };
}

} // namespace vexo::automation
