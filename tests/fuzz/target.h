// A fuzz target hands arbitrary bytes to code that reads outside input. It fails by crashing, by a
// sanitizer's report or by an exception. To add one, write targets/<name>.cpp, put seeds into inputs/<name>/
// and list it in CMakeLists.txt.
#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vexo::fuzz {

/// One object takes many inputs, so what is costly to make belongs in its members.
class Target {
public:
    virtual ~Target() = default;
    virtual void run(const QByteArray& input) = 0;
};

/// The targets that are linked into this program, by name.
std::map<std::string, std::function<std::unique_ptr<Target>()>>& targets();

template <typename Type>
bool registerTarget(const std::string& name) {
    return targets().emplace(name, [] { return std::make_unique<Type>(); }).second;
}

/// Fails the input when a promise of the code under test is broken.
void require(bool kept, const char* promise);

} // namespace vexo::fuzz
