// Shared by the server tests: the real starwake-server program on loopback, and plain HTTP exchanges with it.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace sw::test {

// starwake-server started on 127.0.0.1 at ports it picks itself, with its records in a folder of its own; the
// program is stopped and the folder removed when this ends.
class ServerProcess {
 public:
  static constexpr const char* kToken = "Zy9Xw8Vu7Ts6Rq5Po4Nm3Lk2Ji1Hg0FeDc";

  ServerProcess() {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "server-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    folder_ = pattern;
    int out[2];
    if (::pipe(out) != 0) return;
    std::string database = (folder_ / "players.sqlite").string();
    std::vector<std::string> args = {STARWAKE_SERVER_PROGRAM, "--listen", "127.0.0.1",  "--http-port", "0",
                                     "--room-port",           "0",        "--database", database};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {std::string("STARWAKE_TOKEN=") + kToken};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("STARWAKE_TOKEN=", 0) != 0) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // The program ends with the test, even one that is killed.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // The program says where it listens in its first line: "... players on HOST:PORT, rooms on HOST:PORT".
    std::string line;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pid_ > 0 && line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd p{out[0], POLLIN, 0};
      if (::poll(&p, 1, 100) != 1) continue;
      char c[256];
      ssize_t n = ::read(out[0], c, sizeof c);
      if (n <= 0) break;
      line.append(c, static_cast<size_t>(n));
    }
    ::close(out[0]);
    size_t players = line.find("players on ");
    size_t colon = players == std::string::npos ? players : line.find(':', players);
    if (colon != std::string::npos) httpPort_ = static_cast<uint16_t>(std::atoi(line.c_str() + colon + 1));
    size_t rooms = line.find("rooms on ");
    colon = rooms == std::string::npos ? rooms : line.find(':', rooms);
    if (colon != std::string::npos) roomPort_ = static_cast<uint16_t>(std::atoi(line.c_str() + colon + 1));
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // The player service's port, 0 when the program did not start.
  uint16_t httpPort() const { return httpPort_; }
  // The room server's port, 0 when the program did not start.
  uint16_t roomPort() const { return roomPort_; }
  // A path of the player service with the token after it.
  static std::string Path(const std::string& call) { return "/kzv_game/index.php/TopPlayer/" + call + kToken; }

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  uint16_t httpPort_ = 0;
  uint16_t roomPort_ = 0;
};

// A socket connected to 127.0.0.1 at `port`, or -1.
inline int ConnectLoopback(uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}

inline bool SendAll(int fd, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// What came back for one request on its own connection, and how long it took from the connect.
struct Exchange {
  int status = 0;  // 0: no answer within the time allowed
  std::string body;
  double seconds = 0;
};

// Sends `request` bytes as they are and reads until the server closes or `timeoutSeconds` pass.
inline Exchange SendRaw(uint16_t port, const std::string& request, double timeoutSeconds = 2) {
  Exchange e;
  auto start = std::chrono::steady_clock::now();
  auto end = start + std::chrono::duration<double>(timeoutSeconds);
  int fd = ConnectLoopback(port);
  if (fd < 0) return e;
  std::string got;
  if (SendAll(fd, request)) {
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd p{fd, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) != 1) break;
      char c[4096];
      ssize_t n = ::recv(fd, c, sizeof c, 0);
      if (n <= 0) break;
      got.append(c, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  e.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  size_t headEnd = got.find("\r\n\r\n");
  if (got.rfind("HTTP/1.", 0) == 0 && got.size() > 12 && headEnd != std::string::npos) {
    e.status = std::atoi(got.c_str() + 9);
    e.body = got.substr(headEnd + 4);
  }
  return e;
}

// One whole request that asks the server to close after answering.
inline std::string Request(const std::string& method, const std::string& path, const std::string& body = {}) {
  std::string r = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!body.empty() || method == "POST")
    r += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  return r + "\r\n" + body;
}

}  // namespace sw::test
