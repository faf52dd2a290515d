/*
 * Sends GET requests to the fixed address through one shared template, which turns a status-200
 * answer into a record and hands the callback a pointer to it, or null when the transport, the
 * status or the parsing fails. The public calls differ in path and record type; the server time
 * also unpacks its record into a flag and a number.
 */
#include "online/fixed_calls.hpp"

#include "online/rest_service.hpp"
#include "platform/content/documents.hpp"
#include "platform/core/errors.hpp"

namespace sw {

namespace {

constexpr long kOk = 200;

// Decodes a status-200 answer as T, or hands the callback nothing.
template <class T>
void GetRecord(const std::string& path, std::function<void(const T*)> callback, OwnerToken owner) {
  SendRestRequest(
      "GET", RestService::Get().fixedAddress, path, {},
      [callback = std::move(callback)](const HttpResponse& r) {
        if (r.IsError() || r.status != kOk) {
          DebugLog(r.IsError() ? r.error : std::to_string(r.status) + " : " + r.body);
          return callback(nullptr);
        }
        // The record lives on this handler's stack, so the pointer is good only while the callback
        // runs; a receiver that needs the data later must copy it.
        T record;
        try {
          ReadJson(r.body, record, "answer");
        } catch (const std::exception& e) {
          DebugLog(e.what());
          return callback(nullptr);
        }
        callback(&record);
      },
      std::move(owner));
}

}  // namespace

void RequestAppVersion(std::function<void(const CheckAppVersion*)> callback, OwnerToken owner) {
  GetRecord<CheckAppVersion>("/TopPlayer/CheckAppVersion/", std::move(callback), std::move(owner));
}

void RequestServerTime(std::function<void(bool, double)> callback, OwnerToken owner) {
  GetRecord<GetTimeOnlineModel>(
      "/TopPlayer/GetTimeOnline/",
      [callback = std::move(callback)](const GetTimeOnlineModel* m) {
        if (m)
          callback(true, m->epoch_time);
        else
          callback(false, 0);
      },
      std::move(owner));
}

void RequestDailyGiftValidation(const std::string& playerId, int32_t seconds,
                                std::function<void(const ValidateDailyModel*)> callback, OwnerToken owner) {
  // Id "a/b" with 90 seconds gives /TopPlayer/ValidateTime/a%2Fb/90/, so the slash in the id adds
  // no segment.
  GetRecord<ValidateDailyModel>(
      "/TopPlayer/ValidateTime/" + EscapePathSegment(playerId) + "/" + std::to_string(seconds) + "/",
      std::move(callback), std::move(owner));
}

}  // namespace sw
