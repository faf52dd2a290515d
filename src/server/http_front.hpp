// An HTTP server that gathers every request whole before a worker sees it, so that slow or stalled clients
// cost a buffer and a socket but never a worker.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace sw {

// What one request may hold and how long it may take, and how many connections wait at once.
struct HttpFrontLimits {
  // The request line and the headers together, in bytes.
  size_t maxHeadBytes = 8 * 1024;
  // Header lines after the request line.
  size_t maxHeaderCount = 32;
  // A request's body, in bytes.
  size_t maxBodyBytes = 16 * 1024;
  // From a connection's accept (or the first byte of its next request) to the request's last byte.
  std::chrono::milliseconds readTimeout{5000};
  // To send one whole answer.
  std::chrono::milliseconds writeTimeout{5000};
  // How long a kept-alive connection may wait idle for its next request.
  std::chrono::milliseconds keepAlive{1000};
  size_t maxRequestsPerConnection = 100;
  // Connections still sending; beyond this the one waiting longest is let go for the newcomer.
  size_t maxWaitingConnections = 4096;
  // Threads that answer complete requests.
  size_t workers = 4;
};

// One thread accepts connections and reads each request until it is complete, refusing one whose head is too
// large or that takes too long; a small pool of workers then answers it through the library's routes (Get, Post
// and the rest, registered on this object as usual), and a kept-alive connection goes back to the reader.
class HttpFront : public httplib::Server {
 public:
  explicit HttpFront(HttpFrontLimits limits = {});
  ~HttpFront() override;
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // Listens on `host` at `port` (0 picks a free one) and says which port, or 0 with the reason.
  uint16_t Bind(const std::string& host, uint16_t port, std::string* error = nullptr);
  // Serves on its own threads until Stop; needs a successful Bind.
  void Start();
  // Closes every connection and returns once no thread of this server runs.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;
  struct Job {
    std::unique_ptr<Connection> connection;
    size_t length;  // bytes of the first complete request in its buffer
  };

  void RunReader();
  void RunWorker();
  void AcceptAll();
  void Watch(std::unique_ptr<Connection> c);
  void ReadFrom(int fd);
  // Dispatches, refuses or keeps waiting on what the connection has sent so far.
  void Advance(int fd);
  void Refuse(int fd, int status);
  void Drop(int fd);
  void DropOldest();
  void Sweep(Clock::time_point now);
  void Answer(Job job);

  HttpFrontLimits limits_;
  int listen_ = -1;
  int epoll_ = -1;
  int wake_ = -1;  // an event counter that wakes the reader to stop or to take connections back
  std::atomic<bool> stopping_{false};
  bool acceptPaused_ = false;
  uint64_t accepted_ = 0;
  std::thread reader_;
  std::vector<std::thread> workers_;
  // Connections still sending, by socket; only the reader touches it.
  std::unordered_map<int, std::unique_ptr<Connection>> waiting_;

  std::mutex mutex_;
  std::condition_variable jobReady_;
  std::deque<Job> jobs_;
  // Kept-alive connections the workers hand back to the reader.
  std::vector<std::unique_ptr<Connection>> returned_;
};

}  // namespace sw
