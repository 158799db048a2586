// The exchange of frames on one connection, with the faults and the pacing that were asked for.
#pragma once

namespace vexo::sim {

class Line;
class Responder;

/// Answers requests until the peer leaves, the line is cut or a fault hangs up.
void converse(Responder& responder, Line& line);

} // namespace vexo::sim
