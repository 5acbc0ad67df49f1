#pragma once
// Services of the operating system: its kind, the window, web pages, dialogs, the end of the
// game and the advertising layer (which records requests and shows nothing).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace isles {

enum class OsKind { Windows, Android };

enum class CursorKind { Hidden, Default, Sprite };

class System {
 public:
  virtual ~System() = default;

  OsKind os() const { return os_; }
  void set_os(OsKind os) { os_ = os; }

  virtual void set_fullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  // The drawing surface (the window's inner size in pixels).
  virtual void set_surface_size(int w, int h) = 0;
  virtual int surface_width() const = 0;
  virtual int surface_height() const = 0;
  virtual void set_cursor(CursorKind kind, int sprite) = 0;
  virtual CursorKind cursor() const = 0;
  virtual int cursor_sprite() const = 0;

  // Opens a page in the system's browser; only http and https addresses are passed on.
  virtual void open_url(const std::string& url) = 0;
  // A yes/no question; blocks until answered in the game, answered from a script headless.
  virtual bool ask_yes_no(const std::string& question) = 0;

  // The advertising layer: requests are kept, nothing is shown, nothing reaches a network.
  struct AdRequest {
    std::string what;  // "init", "load", "show"
    std::string arg;
  };
  void ad_init(const std::string& unit, const std::string& app) { ads_.push_back({"init", unit + " " + app}); }
  void ad_load() { ads_.push_back({"load", ""}); }
  void ad_show() { ads_.push_back({"show", ""}); }
  const std::vector<AdRequest>& ad_requests() const { return ads_; }

  void end_game() { ended_ = true; }
  bool ended() const { return ended_; }

 private:
  OsKind os_ = OsKind::Windows;
  std::vector<AdRequest> ads_;
  bool ended_ = false;
};

// The headless system: records pages and answers questions from a queue (default: no).
class HeadlessSystem final : public System {
 public:
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool fullscreen() const override { return fullscreen_; }
  void set_surface_size(int w, int h) override {
    w_ = w;
    h_ = h;
  }
  int surface_width() const override { return w_; }
  int surface_height() const override { return h_; }
  void set_cursor(CursorKind kind, int sprite) override {
    cursor_ = kind;
    cursor_sprite_ = sprite;
  }
  CursorKind cursor() const override { return cursor_; }
  int cursor_sprite() const override { return cursor_sprite_; }
  void open_url(const std::string& url) override { urls.push_back(url); }
  bool ask_yes_no(const std::string& question) override {
    questions.push_back(question);
    if (answers.empty()) return false;
    bool a = answers.front();
    answers.erase(answers.begin());
    return a;
  }

  std::vector<std::string> urls;
  std::vector<std::string> questions;
  std::vector<bool> answers;

 private:
  bool fullscreen_ = false;
  int w_ = 1280, h_ = 720;
  CursorKind cursor_ = CursorKind::Default;
  int cursor_sprite_ = -1;
};

}  // namespace isles
