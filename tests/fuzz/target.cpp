#include "tests/fuzz/target.h"

#include <stdexcept>

namespace vexo::fuzz {

std::map<std::string, std::function<std::unique_ptr<Target>()>>& targets() {
    static std::map<std::string, std::function<std::unique_ptr<Target>()>> all;
    return all;
}

void require(bool kept, const char* promise) {
    if (!kept)
        throw std::logic_error(std::string("Broken: ") + promise);
}

} // namespace vexo::fuzz
