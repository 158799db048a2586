// Writes the rows of one catalogue group into a device engine. Comments above rows show a sample exchange
// as "command  data  ->  answer", with "|" for TAB; an answer's first field is the device's error code.
#pragma once

#include "models/catalogue/parameter.h"

#include <initializer_list>
#include <span>

namespace vexo {
class TCommandsItem;
class TFiscalDevice;
} // namespace vexo

namespace vexo::catalogue {

using Parameters = std::initializer_list<Parameter>;
using Names = std::initializer_list<const char*>;

struct CommandId {
    int number;
    int variant = 0;
    int version = 0;
};

/// The command that was added last. Parameters are appended in the order of the fields on the wire.
class Command {
public:
    explicit Command(TCommandsItem& item) : item_(&item) {}

    Command takes(std::span<const Parameter> inputs);
    Command takes(Parameters inputs) { return takes(std::span(inputs)); }
    Command returns(std::span<const Parameter> outputs);
    Command returns(Parameters outputs) { return returns(std::span(outputs)); }
    /// Outputs of one kind that differ in name only.
    Command returnsEach(Parameter (*kind)(const char* name), Names names);

private:
    void append(TParamCase direction, const Parameter& parameter);

    TCommandsItem* item_;
};

/// Which entries a group holds for the variables that it is given.
enum class Entries { Reads, Writes, WritesAndReads };

/// Adds the entries of command 255, which reads or writes one named device variable. A variable is described
/// as the parameter that carries its value; a read entry uses only its type and limits.
class Variables {
public:
    Variables(TFiscalDevice& device, const char* group, Entries entries)
        : device_(&device), group_(group), entries_(entries) {}

    bool reads() const { return entries_ != Entries::Writes; }
    bool writes() const { return entries_ != Entries::Reads; }
    /// Adds entries that are left out of the command lists that clients see.
    Variables hidden() const;

    void read(Parameters variables);
    void readTexts(Names names);
    void write(Parameters variables);
    void readWrite(Parameters variables);
    void readWriteFlags(Names names);

private:
    TFiscalDevice* device_;
    const char* group_;
    Entries entries_;
    bool visible_ = true;
};

class Group {
public:
    Group(TFiscalDevice& device, const char* name) : device_(&device), name_(name) {}

    /// Adds a command whose first output is the standard "ErrorCode".
    Command command(CommandId id, const char* name);
    Command command(int number, const char* name) { return command(CommandId{number}, name); }
    Command commandWithOwnErrorCode(int number, const char* name);

    Variables variables(Entries entries) { return {*device_, name_, entries}; }

private:
    TCommandsItem& append(CommandId id, const char* name);

    TFiscalDevice* device_;
    const char* name_;
};

} // namespace vexo::catalogue
