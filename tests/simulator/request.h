// A request as the simulated device understood it.
#pragma once

#include <QString>

#include <ostream>

namespace vexo::sim {

struct Request {
    int command = 0;
    QString text;

    /// The TAB-separated field, counted from 0; empty when there is none.
    QString field(int index) const { return text.section('\t', index, index); }

    bool operator==(const Request&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Request& request) {
    return out << request.command << ',' << QString(request.text).replace('\t', "\\t").toStdString();
}

} // namespace vexo::sim
