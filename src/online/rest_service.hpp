// Where the player service is, and the shared request task of its two clients: build the address, send,
// classify the reply, call back on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/net/http_client.hpp"

namespace sw {

class PrefStore;

// Filled once by the boot. The pointers are not owned and outlive every request.
struct RestService {
  HttpClient* http = nullptr;
  // The remotely configured base address, read at each request; no trailing slash.
  std::function<std::string()> baseAddress;
  // The built-in address of the version check, the server time and the daily-gift validation.
  std::string fixedAddress;
  // The access token, a setting; it appears in no log line.
  std::string token;
  PrefStore* prefs = nullptr;
  std::function<int64_t()> nowMillis;
  // A request still unanswered after this long fails, in seconds, so no caller waits for good.
  double requestTimeoutSeconds = 15;
  // The preference that keeps the session ticket this service issued, with the player id it was issued to.
  std::string ticketPref = "key_prefs_session_ticket";

  static RestService& Get();
};

// Percent-encodes one path segment, so an id cannot change the path it sits in.
std::string EscapePathSegment(std::string_view text);

// The reply codes the facade reports: 0 success, 901 transport failure or error status, 302 anything else.
int ResultCode(const HttpResponse& response);

// Sends one request to `address` + `path` + token, with `headers` beside the usual ones; `done` runs on the main
// thread unless `owner` is gone first.
void SendRestRequest(const std::string& method, const std::string& address, const std::string& path,
                     const std::string& jsonBody, std::function<void(const HttpResponse&)> done, OwnerToken owner,
                     std::vector<std::pair<std::string, std::string>> headers = {});

// The session ticket kept for `playerId`, or empty when none was issued to it.
std::string SessionTicketFor(const std::string& playerId);
// Keeps the ticket the service issued to `playerId`, in place of any other.
void KeepSessionTicket(const std::string& playerId, const std::string& ticket);

}  // namespace sw
