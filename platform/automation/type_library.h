// The type library: what interface.def declares, as data and as introspection XML.
#pragma once

#include <QString>

#include <vector>

namespace vexo::automation {

struct ValueType {
    /// The letter in a D-Bus signature; 0 for no value.
    char wire = 0;
    /// The enumeration behind an integer, if any.
    const char* enumeration = nullptr;
};

struct Parameter {
    const char* name;
    ValueType type;
    bool inOut = false;
};

enum class MemberKind { Read, ReadWrite, Probe, Method, Event };

struct Declaration {
    MemberKind kind;
    int dispId;
    const char* name;
    const char* doc;
    /// Of the property, or of the method's result.
    ValueType type;
    std::vector<Parameter> parameters;
};

/// Every property, method and event, in the order of interface.def.
const std::vector<Declaration>& declarations();

/// The <interface> elements of the class factory.
QString factoryXml();
/// The <interface> elements of an object.
QString objectXml();
/// The <interface> element of a sink.
QString eventsXml();

/// An introspection document that is installed.
struct TypeLibraryFile {
    /// The file's name, that of the interface it is for.
    QString name;
    QString xml;
};

/// A document for each kind of path: the factory's, an object's and a client's sink's.
std::vector<TypeLibraryFile> typeLibrary();

} // namespace vexo::automation
