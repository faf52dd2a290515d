/*
 * Runs HTTP requests on one worker thread that drives many curl transfers through a single multi
 * handle. Send puts a transfer in a locked queue and wakes the worker, which sets it up, moves its
 * data and collects the result. Finished answers go back through the dispatcher, so callbacks
 * don't run on the worker. A shared state links each transfer to the caller's handle and carries
 * the cancelled and done flags.
 */
#include "platform/net/http_client.hpp"

#include <curl/curl.h>

#include <deque>

#include "platform/core/main_thread_dispatcher.hpp"

namespace sw {

namespace {

// How long the worker sleeps in the network wait when nothing happens, in milliseconds; a new request or the
// shutdown wakes it at once.
constexpr int kPollMs = 100;
constexpr long kMaxRedirects = 5;

// One transfer on the worker.
struct Transfer {
  HttpRequest request;
  HttpClient::Callback done;
  OwnerToken owner;
  // Shared with the caller's handle and the posted callback, so it outlives the transfer.
  std::shared_ptr<HttpRequestHandle::State> state;
  CURL* easy = nullptr;
  // curl doesn't copy this list, so it may be freed only after the easy handle is cleaned up.
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

// Returning fewer bytes than were offered makes curl abort the transfer. With a limit of 1000 and
// 900 bytes stored, a chunk of 200 is refused, while one of 100 still fits.
size_t Write(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t.body.size() + n > t.request.maxResponseBytes) {
    t.tooLarge = true;
    return 0;
  }
  t.body.append(data, n);
  return n;
}

}  // namespace

// The worker thread, its multi handle, and the requests handed over to it.
struct HttpClient::Worker {
  // Guards `incoming`, which Send fills and the worker empties.
  std::mutex mutex;
  std::deque<std::unique_ptr<Transfer>> incoming;
  std::atomic<bool> running{true};
  CURLM* multi = nullptr;
  std::thread thread;
};

HttpClient::HttpClient(MainThreadDispatcher& dispatcher)
    : dispatcher_(dispatcher), worker_(std::make_unique<Worker>()) {
  // A function-local static, so curl's global setup runs once however many clients are made.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
  // Must exist before the thread starts, since the worker uses it without a lock.
  worker_->multi = curl_multi_init();
  worker_->thread = std::thread([this] {
    Worker& w = *worker_;
    std::vector<std::unique_ptr<Transfer>> active;
    auto finish = [this](std::unique_ptr<Transfer> t, HttpResponse response) {
      auto state = t->state;
      dispatcher_.Post(
          [done = std::move(t->done), response = std::move(response), state] {
            // Set before the callback runs, so the callback already sees its request as done. The
            // cancelled flag is read here, at delivery, so a cancel made after the answer arrived
            // still suppresses the callback.
            state->done = true;
            if (!state->cancelled) done(response);
          },
          t->owner);
      --inFlight_;
    };
    // Order matters: the handle leaves the multi before its cleanup, and the headers go last
    // because the handle refers to them.
    auto release = [&w](Transfer& t) {
      curl_multi_remove_handle(w.multi, t.easy);
      curl_easy_cleanup(t.easy);
      curl_slist_free_all(t.headers);
    };
    while (w.running) {
      std::deque<std::unique_ptr<Transfer>> fresh;
      {
        std::lock_guard lock(w.mutex);
        // Takes the whole queue in one swap, so the lock isn't held while transfers are set up.
        fresh.swap(w.incoming);
      }
      for (auto& t : fresh) {
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        const HttpRequest& r = t->request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Keeps curl from using signals for timeouts, which don't work well with threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutSeconds * 1000));
        // Covers the whole transfer, connecting included; 2.5 seconds becomes 2500, and 0 means no
        // limit to curl.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
        // Helps only when the server announces the size; Write enforces the limit on what really
        // arrives.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        // Lets the completion loop get from an easy handle back to its transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (r.method == "POST" || r.method == "PUT" || !r.body.empty()) {
          // curl keeps this pointer without copying, so the body must stay in place until release.
          // The transfer is on the heap, so moving its unique_ptr doesn't disturb it.
          curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
          curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }
        for (auto& [name, value] : r.headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
        // No "Expect: 100-continue" wait on bodies.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_multi_add_handle(w.multi, e);
        active.push_back(std::move(t));
      }
      // Cancelled requests stop at once.
      for (size_t i = 0; i < active.size();) {
        if (!active[i]->state->cancelled) {
          ++i;
          continue;
        }
        // No callback is posted for a cancelled request. One cancelled while still queued is
        // dropped here before its first perform.
        release(*active[i]);
        active[i]->state->done = true;
        --inFlight_;
        active.erase(active.begin() + static_cast<long>(i));
      }
      int running = 0;
      curl_multi_perform(w.multi, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(w.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Read before release, because removing the handle from the multi invalidates `msg`.
        CURLcode result = msg->data.result;
        HttpResponse response;
        if (result != CURLE_OK) {
          response.transportFailed = true;
          response.error = raw->tooLarge ? "the answer is larger than allowed"
                                         : (raw->error[0] ? raw->error : curl_easy_strerror(result));
        } else {
          curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
          response.body = std::move(raw->body);
          // A status such as 404 isn't a transport failure: the body is kept and `error` reads
          // "HTTP status 404".
          if (response.status >= 400) response.error = "HTTP status " + std::to_string(response.status);
        }
        for (size_t i = 0; i < active.size(); ++i) {
          if (active[i].get() != raw) continue;
          release(*raw);
          std::unique_ptr<Transfer> t = std::move(active[i]);
          active.erase(active.begin() + static_cast<long>(i));
          finish(std::move(t), std::move(response));
          break;
        }
      }
      curl_multi_poll(w.multi, nullptr, 0, kPollMs, nullptr);
    }
    // On shutdown the remaining transfers are freed without their callbacks being posted.
    for (auto& t : active) release(*t);
  });
}

// The flag is cleared before the wake-up, so the worker leaves its wait and sees it. The multi
// handle may be freed only after the join, as the worker uses it to the end.
HttpClient::~HttpClient() {
  worker_->running = false;
  curl_multi_wakeup(worker_->multi);
  if (worker_->thread.joinable()) worker_->thread.join();
  curl_multi_cleanup(worker_->multi);
}

HttpRequestHandle HttpClient::Send(HttpRequest request, Callback done, OwnerToken owner) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->done = std::move(done);
  t->owner = std::move(owner);
  t->state = std::make_shared<HttpRequestHandle::State>();
  HttpRequestHandle handle(t->state);
  // Counted before the hand-over, so the worker can't count the request down first. It drops when
  // the answer is posted, which may be before the callback has run.
  ++inFlight_;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->incoming.push_back(std::move(t));
  }
  curl_multi_wakeup(worker_->multi);
  return handle;
}

}  // namespace sw
