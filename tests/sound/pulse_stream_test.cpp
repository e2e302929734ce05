// What the server is told of the game's stream, read back from the private
// PulseAudio server of with_pulse_server.sh as a desktop's mixer reads it.
#include "backends/qt/sound/audio_sink.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace velmora {
namespace {

std::string run(const char* command) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command, "r"), pclose);
    std::string out;
    if (!pipe) return out;
    std::array<char, 4096> chunk;
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) out.append(chunk.data(), n);
    return out;
}

TEST(PulseStream, TellsTheServerWhichGamePlaysAndAsWhat) {
    const char* server = std::getenv("PULSE_SERVER");
    if (!server) GTEST_SKIP() << "needs the private server of with_pulse_server.sh";
    auto sink = openPulseSink(server, [] {});
    ASSERT_TRUE(sink);
    const std::string inputs = run("pactl list sink-inputs");
    for (const char* property :
         {"application.name = \"VELMORA\"", "application.id = \"" VELMORA_APP_ID "\"",
          "application.icon_name = \"" VELMORA_APP_ID "\"", "media.role = \"game\"", "media.name = \"Music\""})
        EXPECT_NE(inputs.find(property), std::string::npos) << property << " not in:\n" << inputs;
}

}  // namespace
}  // namespace velmora
