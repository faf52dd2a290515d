/*
 * Sends REST requests with the token, timeout and HTTP client held in one shared settings record,
 * and keeps the session ticket in the preferences. The settings are read at each call, so a
 * request made before they are filled, or after the client is taken away, is answered with a
 * transport failure.
 */
#include "online/rest_service.hpp"

#include "platform/core/errors.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw {

RestService& RestService::Get() {
  static RestService service;
  return service;
}

std::string EscapePathSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep the shift below within 0 to 15 for UTF-8 bytes above 127 too. A space,
  // 0x20, becomes %20.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                 c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int ResultCode(const HttpResponse& response) {
  constexpr long kOk = 200;
  if (response.IsError()) return 901;
  return response.status == kOk ? 0 : 302;
}

void SendRestRequest(const std::string& method, const std::string& address, const std::string& path,
                     const std::string& jsonBody, std::function<void(const HttpResponse&)> done, OwnerToken owner,
                     std::vector<std::pair<std::string, std::string>> headers) {
  RestService& service = RestService::Get();
  if (!service.http) {
    // Nothing to send with: the caller hears a transport failure at once, on the main thread's own time.
    HttpResponse failed;
    failed.transportFailed = true;
    failed.error = "no player service";
    // The callback runs here before this function returns, and the owner is not consulted.
    done(failed);
    return;
  }
  HttpRequest r;
  r.method = method;
  // The token is joined on without a separator, so any slash between them must come from the path.
  r.url = address + path + service.token;
  r.timeoutSeconds = service.requestTimeoutSeconds;
  r.headers = std::move(headers);
  // For other methods the JSON body is dropped.
  if (method == "POST") {
    r.body = jsonBody;
    r.headers.push_back({"Content-Type", "application/json"});
  }
  service.http->Send(std::move(r), std::move(done), std::move(owner));
}

// The preference holds the player id, a line break and the ticket.
std::string SessionTicketFor(const std::string& playerId) {
  RestService& service = RestService::Get();
  if (!service.prefs || playerId.empty()) return {};
  std::string kept = service.prefs->GetString(service.ticketPref);
  size_t split = kept.find('\n');
  // The text before the first line break must be exactly this id: with "p1\nabc" kept, "p1" gets
  // "abc" and "p12" gets nothing.
  if (split == std::string::npos || kept.compare(0, split, playerId) != 0 || split != playerId.size()) return {};
  return kept.substr(split + 1);
}

void KeepSessionTicket(const std::string& playerId, const std::string& ticket) {
  RestService& service = RestService::Get();
  if (service.prefs) service.prefs->SetString(service.ticketPref, playerId + "\n" + ticket);
}

}  // namespace sw
