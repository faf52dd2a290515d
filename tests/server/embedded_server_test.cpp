#include "server/embedded_server.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace sw {
namespace {

TEST(ServerEndpoints, ReadFromTheEnvironment) {
  struct Case {
    const char* server;
    bool found;
    const char* base;
    uint16_t roomPort;
  } cases[] = {
      {"", false, "", 0},
      {"games.example", true, "http://games.example:8080", 5055},
      {"10.0.0.2:9000", true, "http://10.0.0.2:9000", 5055},
      {"10.0.0.2:9000:6000", true, "http://10.0.0.2:9000", 6000},
      {"host:notaport", false, "", 0},
      {"host:9000:70000", false, "", 0},
      {":9000", false, "", 0},
  };
  setenv("STARWAKE_TOKEN", "secret", 1);
  for (const Case& c : cases) {
    setenv("STARWAKE_SERVER", c.server, 1);
    auto e = EndpointsFromEnvironment();
    ASSERT_EQ(e.has_value(), c.found) << c.server;
    if (!e) continue;
    EXPECT_EQ(e->baseAddress, c.base);
    EXPECT_EQ(e->roomPort, c.roomPort);
    EXPECT_EQ(e->token, "secret");
  }
  unsetenv("STARWAKE_SERVER");
  EXPECT_FALSE(EndpointsFromEnvironment());
}

TEST(EmbeddedServer, RunsBothOnLoopbackWithAFreshTokenAndStopsAtOnce) {
  auto folder = std::filesystem::temp_directory_path() / ("embedded-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  EmbeddedServer first, second;
  ASSERT_TRUE(first.Start((folder / "a.sqlite").string()));
  ASSERT_TRUE(second.Start((folder / "b.sqlite").string()));
  EXPECT_EQ(first.endpoints().roomHost, "127.0.0.1");
  EXPECT_NE(first.endpoints().roomPort, second.endpoints().roomPort);
  EXPECT_NE(first.endpoints().baseAddress, second.endpoints().baseAddress);
  EXPECT_EQ(first.endpoints().token.size(), 34u);
  EXPECT_NE(first.endpoints().token, second.endpoints().token);
  EXPECT_FALSE(first.Start((folder / "missing" / "c.sqlite").string()));
  EXPECT_TRUE(first.endpoints().baseAddress.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw
