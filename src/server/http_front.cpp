#include "server/http_front.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace sw {

namespace {

// Connections the kernel may hold ready before the reader accepts them.
constexpr int kListenBacklog = 1024;
// The reader looks for expired connections this often, in milliseconds.
constexpr int kSweepMilliseconds = 50;
// Bytes read from a socket in one go.
constexpr size_t kReadChunk = 16 * 1024;
constexpr size_t kEventsPerWait = 64;
// A body length of more digits than this is too large for any limit.
constexpr size_t kMaxLengthDigits = 9;

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

const char* Reason(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    default:
      return "Not Implemented";
  }
}

// One complete request read from memory, its answer written to the socket within a deadline.
class BufferedStream : public httplib::Stream {
 public:
  BufferedStream(int fd, std::string_view request, std::chrono::steady_clock::time_point writeDeadline)
      : fd_(fd), request_(request), deadline_(writeDeadline) {}

  bool is_readable() const override { return read_ < request_.size(); }
  bool is_writable() const override {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLOUT, 0};
    return ::poll(&p, 1, static_cast<int>(left.count())) == 1 && (p.revents & POLLOUT);
  }
  ssize_t read(char* ptr, size_t size) override {
    size_t n = std::min(size, request_.size() - read_);
    std::memcpy(ptr, request_.data() + read_, n);
    read_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    for (;;) {
      ssize_t n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
      if (n >= 0 || errno == EINTR) {
        if (n >= 0) return n;
        continue;
      }
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !is_writable()) {
        failed_ = true;
        return -1;
      }
    }
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
  socket_t socket() const override { return fd_; }
  bool failed() const { return failed_; }

 private:
  template <class F>
  void Address(F&& name, std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (name(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<sockaddr*>(&a), len, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
      return;
    ip = host;
    port = std::atoi(service);
  }

  int fd_;
  std::string_view request_;
  size_t read_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  bool failed_ = false;
};

}  // namespace

// A connection and what it has sent of its current request, with how far the reader has looked into it.
struct HttpFront::Connection {
  int fd = -1;
  uint64_t order = 0;  // accept order: the lowest has waited longest
  std::string buffer;
  Clock::time_point deadline;
  bool started = false;  // a byte of the current request has come (or the connection is new)
  size_t served = 0;
  // The head is read line by line as it comes: where the next line starts and how many came.
  size_t scanned = 0;
  size_t lines = 0;
  size_t headEnd = 0;  // 0 until the blank line that ends the head has come
  size_t bodyLength = 0;
  bool wantsContinue = false;
  bool continued = false;

  void NextRequest() {
    scanned = lines = headEnd = bodyLength = 0;
    wantsContinue = continued = false;
  }
};

HttpFront::HttpFront(HttpFrontLimits limits) : limits_(limits) {
  set_payload_max_length(limits_.maxBodyBytes);
  set_keep_alive_max_count(limits_.maxRequestsPerConnection);
  set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits_.keepAlive).count());
}

HttpFront::~HttpFront() {
  Stop();
  if (listen_ >= 0) ::close(listen_);
  if (epoll_ >= 0) ::close(epoll_);
  if (wake_ >= 0) ::close(wake_);
}

uint16_t HttpFront::Bind(const std::string& host, uint16_t port, std::string* error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  auto fail = [&](const std::string& why) -> uint16_t {
    if (error) *error = "cannot listen on " + host + ":" + service + ": " + why;
    return 0;
  };
  if (int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) return fail(gai_strerror(rc));
  std::string why = "no address";
  for (addrinfo* a = found; a && listen_ < 0; a = a->ai_next) {
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, kListenBacklog) == 0) {
      listen_ = fd;
    } else {
      why = std::strerror(errno);
      ::close(fd);
    }
  }
  freeaddrinfo(found);
  if (listen_ < 0) return fail(why);
  sockaddr_storage bound{};
  socklen_t len = sizeof bound;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&bound), &len);
  return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                           : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

void HttpFront::Start() {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  for (int fd : {listen_, wake_}) {
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.fd = fd;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e);
  }
  stopping_ = false;
  reader_ = std::thread([this] { RunReader(); });
  for (size_t i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { RunWorker(); });
}

void HttpFront::Stop() {
  if (!reader_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  jobReady_.notify_all();
  uint64_t one = 1;
  if (::write(wake_, &one, sizeof one) < 0) {
    // The counter is far from full; the reader also checks the flag at every sweep.
  }
  reader_.join();
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  for (Job& job : jobs_) ::close(job.connection->fd);
  jobs_.clear();
  for (auto& c : returned_) ::close(c->fd);
  returned_.clear();
}

void HttpFront::RunReader() {
  epoll_event events[kEventsPerWait];
  auto nextSweep = Clock::now();
  while (!stopping_) {
    int n = ::epoll_wait(epoll_, events, static_cast<int>(kEventsPerWait), kSweepMilliseconds);
    for (int i = 0; i < n && !stopping_; ++i) {
      int fd = events[i].data.fd;
      if (fd == listen_) {
        AcceptAll();
      } else if (fd == wake_) {
        uint64_t count;
        if (::read(wake_, &count, sizeof count) < 0) {
          // Already drained by an earlier wake-up.
        }
        std::vector<std::unique_ptr<Connection>> back;
        {
          std::lock_guard lock(mutex_);
          back.swap(returned_);
        }
        for (auto& c : back) {
          int cfd = c->fd;
          Watch(std::move(c));
          // What came after the answered request may already be a whole request.
          Advance(cfd);
        }
      } else {
        ReadFrom(fd);
      }
    }
    auto now = Clock::now();
    if (now >= nextSweep) {
      Sweep(now);
      nextSweep = now + std::chrono::milliseconds(kSweepMilliseconds);
    }
  }
  for (auto& [fd, c] : waiting_) ::close(fd);
  waiting_.clear();
}

void HttpFront::AcceptAll() {
  for (;;) {
    int fd = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        // Out of sockets: make room by letting the longest waiting go, or pause until the next sweep while the
        // workers free some.
        if (!waiting_.empty()) {
          DropOldest();
          continue;
        }
        epoll_event e{};
        e.data.fd = listen_;
        ::epoll_ctl(epoll_, EPOLL_CTL_MOD, listen_, &e);
        acceptPaused_ = true;
      }
      return;
    }
    if (waiting_.size() >= limits_.maxWaitingConnections) DropOldest();
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    auto c = std::make_unique<Connection>();
    c->fd = fd;
    c->order = ++accepted_;
    c->started = true;
    c->deadline = Clock::now() + limits_.readTimeout;
    Watch(std::move(c));
  }
}

void HttpFront::Watch(std::unique_ptr<Connection> c) {
  epoll_event e{};
  e.events = EPOLLIN | EPOLLRDHUP;
  e.data.fd = c->fd;
  if (!c->started) c->deadline = Clock::now() + limits_.keepAlive;
  if (!c->buffer.empty() && !c->started) {
    c->started = true;
    c->deadline = Clock::now() + limits_.readTimeout;
  }
  int fd = c->fd;
  waiting_[fd] = std::move(c);
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e) != 0) Drop(fd);
}

void HttpFront::ReadFrom(int fd) {
  auto it = waiting_.find(fd);
  if (it == waiting_.end()) return;
  Connection& c = *it->second;
  // Never more than a largest request and one byte more, which is enough to see that it is too large.
  size_t room = limits_.maxHeadBytes + limits_.maxBodyBytes + 1;
  char chunk[kReadChunk];
  bool ended = false;
  while (c.buffer.size() < room) {
    ssize_t n = ::recv(fd, chunk, std::min(sizeof chunk, room - c.buffer.size()), 0);
    if (n > 0) {
      if (!c.started) {
        c.started = true;
        c.deadline = Clock::now() + limits_.readTimeout;
      }
      c.buffer.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    ended = true;  // closed by the client, or failed
    break;
  }
  // A client may close its side once it has sent a whole request, and is still answered.
  Advance(fd);
  if (ended && waiting_.count(fd)) Drop(fd);
}

void HttpFront::Advance(int fd) {
  auto it = waiting_.find(fd);
  if (it == waiting_.end()) return;
  Connection& c = *it->second;
  while (c.headEnd == 0) {
    size_t newline = c.buffer.find('\n', c.scanned);
    if (newline == std::string::npos) {
      if (c.buffer.size() > limits_.maxHeadBytes) return Refuse(fd, 431);
      return;
    }
    std::string_view line(c.buffer.data() + c.scanned, newline - c.scanned);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    c.scanned = newline + 1;
    if (c.scanned > limits_.maxHeadBytes) return Refuse(fd, 431);
    if (line.empty()) {
      if (c.lines == 0) return Refuse(fd, 400);
      c.headEnd = c.scanned;
      break;
    }
    // The first line is the request line; the library reads it and every header again, and these few are
    // looked at here only to know where the request ends.
    if (++c.lines > limits_.maxHeaderCount + 1) return Refuse(fd, 431);
    if (c.lines == 1) continue;
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return Refuse(fd, 400);
    std::string_view name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
    if (SameWord(name, "Transfer-Encoding")) return Refuse(fd, 501);
    if (SameWord(name, "Expect")) c.wantsContinue = SameWord(value, "100-continue");
    if (SameWord(name, "Content-Length")) {
      if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return Refuse(fd, 400);
      if (value.size() > kMaxLengthDigits) return Refuse(fd, 413);
      size_t length = std::stoul(std::string(value));
      if (c.bodyLength != 0 && c.bodyLength != length) return Refuse(fd, 400);
      c.bodyLength = length;
    }
  }
  if (c.bodyLength > limits_.maxBodyBytes) return Refuse(fd, 413);
  size_t length = c.headEnd + c.bodyLength;
  if (c.buffer.size() < length) {
    if (c.wantsContinue && !c.continued) {
      static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
      c.continued = true;
      if (::send(fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0) return Drop(fd);
    }
    return;
  }
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  Job job{std::move(it->second), length};
  waiting_.erase(it);
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  jobReady_.notify_one();
}

void HttpFront::Refuse(int fd, int status) {
  std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  // Best effort: the answer is far smaller than any socket's buffer.
  if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
    // The client has gone; nothing to tell it.
  }
  Drop(fd);
}

void HttpFront::Drop(int fd) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  waiting_.erase(fd);
  ::close(fd);
}

void HttpFront::DropOldest() {
  auto oldest = std::min_element(waiting_.begin(), waiting_.end(),
                                 [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
  if (oldest != waiting_.end()) Drop(oldest->first);
}

void HttpFront::Sweep(Clock::time_point now) {
  std::vector<int> expired;
  for (auto& [fd, c] : waiting_)
    if (c->deadline <= now) expired.push_back(fd);
  for (int fd : expired) Drop(fd);
  if (acceptPaused_) {
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.fd = listen_;
    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, listen_, &e);
    acceptPaused_ = false;
  }
}

void HttpFront::RunWorker() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      jobReady_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Answer(std::move(job));
  }
}

void HttpFront::Answer(Job job) {
  Connection& c = *job.connection;
  BufferedStream stream(c.fd, std::string_view(c.buffer).substr(0, job.length), Clock::now() + limits_.writeTimeout);
  bool last = ++c.served >= limits_.maxRequestsPerConnection;
  bool closed = false;
  bool answered = process_request(stream, last, closed, [](httplib::Request&) {});
  if (!answered || closed || last || stream.failed()) {
    ::close(c.fd);
    return;
  }
  c.buffer.erase(0, job.length);
  c.NextRequest();
  c.started = false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      ::close(c.fd);
      return;
    }
    returned_.push_back(std::move(job.connection));
  }
  uint64_t one = 1;
  if (::write(wake_, &one, sizeof one) < 0) {
    // The counter is far from full.
  }
}

}  // namespace sw
