// What the device engine adds to the round trip of a frame over loopback TCP.
#include "bench/figure.h"
#include "bench/instant_peer.h"
#include "bench/measuring.h"
#include "bench/sale.h"
#include "device/frame.h"
#include "tests/models/described_device.h"

#include <sys/socket.h>

namespace vexo::bench {
namespace {

constexpr int exchangesPerRound = 20;

void connect(TFiscalDevice& device, InstantPeer& peer) {
    device.setCommunicationType(TCommunicationType::ct_TCPIP);
    device.TCPIP.setPort(peer.port());
    device.firstCommand = false;
    requireSuccess(device.TCPIP.openConnection());
    peer.serveNextConnection();
}

void customCommand(benchmark::State& state) {
    const OneProcessor pinned;
    InstantPeer peer(sale::command, sale::answer);

    const sim::Descriptor socket = peer.connect();
    const QByteArray frame =
        encodeRequest({TPacketFormat::protocol_Type2, firstSequenceNumber, sale::command}, sale::request)
            .bytes;
    const auto roundTrip = [&] {
        std::array<char, 256> answer;
        ::send(socket.get(), frame.data(), frame.size(), 0);
        require(::recv(socket.get(), answer.data(), answer.size(), 0) == peer.answerSize(), "a whole answer");
    };

    test::DescribedDevice device("NS-22");
    connect(device, peer);
    device.OnSendCommand =
        device.OnReceiveAnswer = [](const FrameReport& report) { benchmark::DoNotOptimize(report); };
    const QString request = sale::request;
    QString answer;
    const auto sell = [&] { require(device.customCommand(sale::command, request, answer), "a sale"); };

    Samples bare;
    Samples plain;
    Samples recorded;
    while (state.KeepRunning()) {
        bare.time(roundTrip, exchangesPerRound);
        device.TCPIP.Sniffer.Active = false;
        plain.time(sell, exchangesPerRound);
        device.TCPIP.Sniffer.Active = true;
        recorded.time(sell, exchangesPerRound);
    }

    Figure figure{.name = "customCommand over TCP",
                  .value = plain.median(),
                  .baselineName = "bare socket round trip",
                  .baseline = bare.median(),
                  .target = atMostTimes(1.3)};
    report(state, figure);
    figure.name = "customCommand, traffic record and events";
    figure.value = recorded.median();
    figure.target = atMostTimes(2);
    report(state, figure);
}
BENCHMARK(customCommand)->Iterations(3000);

} // namespace
} // namespace vexo::bench
