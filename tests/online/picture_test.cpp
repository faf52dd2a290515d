/*
 * Checks that ApiManager turns a downloaded picture into a catalogued sprite and reports anything
 * else as null. An httplib server answers on its own thread, while the results arrive when the
 * test pumps the dispatcher. One test uses the form that hands the sprite to a callback, the other
 * the form that fills a ui::Image.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "../server/loopback.hpp"
#include "online/api_manager.hpp"
#include "online/rest_service.hpp"
#include "platform/core/world.hpp"
#include "platform/render/image.hpp"
#include "platform/render/scene/sprite_catalog.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {
namespace {

// A picture host with a good picture, a page that is no picture, and a missing one.
class PictureDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    auto path = std::filesystem::temp_directory_path() / ("starwake_avatar_" + std::to_string(::getpid()) + ".png");
    // The sides differ, so a swapped width and height would be noticed. The file is only a way to
    // get PNG bytes, which are kept in memory.
    SavePng(path.string(), Image{3, 5, std::vector<uint8_t>(3 * 5 * 4, 200)});
    std::ifstream in(path, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(path);
    host.Get("/avatar.png", [this](const httplib::Request&, httplib::Response& r) { r.set_content(png, "image/png"); });
    host.Get("/page", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html/>", "text/html"); });
    host.Get("/gone", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    // Binding before the thread starts means that the port is known to Url, and a free port avoids
    // clashes with other runs.
    port = host.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { host.listen_after_bind(); });
    RestService::Get().http = http.get();
  }
  void TearDown() override {
    RestService::Get().http = nullptr;
    http.reset();
    // listen_after_bind returns only once the host is stopped, so joining first would hang.
    host.stop();
    thread.join();
  }
  std::string Url(const char* path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
  // What the plain form hands back: a sprite, or nothing.
  std::optional<std::optional<SpriteName>> Fetch(const char* path) {
    // The outer optional says that an answer came, the inner one whether it held a sprite. Below,
    // a null picture is assigned as an empty inner optional; a bare nullopt would clear the outer
    // one and look like no answer.
    std::optional<std::optional<SpriteName>> got;
    ApiManager::Instance().GetSpriteFromURL(
        Url(path), [&](const SpriteName* p) { got = p ? std::optional<SpriteName>(*p) : std::nullopt; });
    test::PumpUntil(dispatcher, [&] { return got.has_value(); });
    return got;
  }

  std::string png;
  httplib::Server host;
  int port = 0;
  std::thread thread;
  MainThreadDispatcher dispatcher;
  std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>(dispatcher);
};

TEST_F(PictureDownload, APictureBecomesASpriteAndAnythingElseNothing) {
  auto good = Fetch("/avatar.png");
  ASSERT_TRUE(good && *good);
  const SpriteEntry* entry = SpriteCatalog::Main().Find((*good)->name());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->pixelW, 3);
  EXPECT_EQ(entry->pixelH, 5);
  EXPECT_FLOAT_EQ(entry->worldSize.y, 0.05f);  // 100 pixels a unit
  // One path answers with text and the other with 404; the caller sees the same null for both.
  for (const char* path : {"/page", "/gone"}) {
    auto bad = Fetch(path);
    ASSERT_TRUE(bad.has_value()) << path;
    EXPECT_FALSE(*bad) << path;
  }
}

TEST_F(PictureDownload, TheElementFormSetsThePictureAndSpeaksOnlyOfFailure) {
  Object& o = World::Get().Create("Avatar");
  o.Add<RectTransform>();
  auto& image = o.Add<ui::Image>();
  int calls = 0;
  ApiManager::Instance().GetSpriteFromURL(image, Url("/avatar.png"), [&](const SpriteName*) { ++calls; });
  // Success makes no call, so the sprite's name appearing on the element is the only sign to wait
  // for.
  EXPECT_TRUE(test::PumpUntil(dispatcher, [&] { return !image.sprite.empty(); }));
  EXPECT_EQ(calls, 0);

  bool failed = false;
  ApiManager::Instance().GetSpriteFromURL(image, Url("/gone"), [&](const SpriteName* p) { failed = p == nullptr; });
  EXPECT_TRUE(test::PumpUntil(dispatcher, [&] { return failed; }));
  o.Destroy();
  World::Get().Frame();
}

}  // namespace
}  // namespace sw
