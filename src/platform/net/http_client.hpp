// HTTP requests that never block the frame: transfers run on a worker thread and their completions run on the
// main thread, through the dispatcher.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/ref.hpp"

namespace sw {

class MainThreadDispatcher;

// One request. Only http and https addresses are fetched, redirects included.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Limits, in seconds and bytes; a transfer past one of them fails.
  double connectTimeoutSeconds = 5;
  double timeoutSeconds = 20;
  size_t maxResponseBytes = 4 * 1024 * 1024;
  bool followRedirects = false;
};

// How a request ended: a transport failure (no connection, time-out, an answer too large) with its error
// text, or an answer with its status and body.
struct HttpResponse {
  bool transportFailed = false;
  long status = 0;
  std::string body;
  std::string error;
  // Transport failure or a status of 400 and above.
  bool IsError() const { return transportFailed || status >= 400; }
};

// A started request; cancelling before completion drops its callback. Copies share the one request.
class HttpRequestHandle {
 public:
  // Shared between the caller and the worker.
  struct State {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
  };
  HttpRequestHandle() = default;
  explicit HttpRequestHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void Cancel() {
    if (state_) state_->cancelled = true;
  }
  bool Pending() const { return state_ && !state_->done && !state_->cancelled; }

 private:
  std::shared_ptr<State> state_;
};

// Runs any number of transfers at once on one worker thread. Destruction abandons what is still running,
// without waiting for the network.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(MainThreadDispatcher& dispatcher);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Any thread. `done` runs on the main thread once, unless the request is cancelled or `owner` is gone.
  HttpRequestHandle Send(HttpRequest request, Callback done, OwnerToken owner = {});
  // Requests not yet completed.
  size_t inFlight() const { return inFlight_.load(); }

  struct Worker;

 private:
  MainThreadDispatcher& dispatcher_;
  std::unique_ptr<Worker> worker_;
  std::atomic<size_t> inFlight_{0};
};

}  // namespace sw
