#include "platform/log.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace busline {

namespace {

// Keeps the most recent lines of the run for scenario expectations.
class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  static constexpr size_t kMaxLines = 20000;

  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return {lines_.begin(), lines_.end()};
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines_.emplace_back(msg.payload.data(), msg.payload.size());
    if (lines_.size() > kMaxLines) lines_.pop_front();
  }
  void flush_() override {}

 private:
  std::deque<std::string> lines_;
};

std::shared_ptr<CaptureSink>& capture() {
  static auto sink = std::make_shared<CaptureSink>();
  return sink;
}

// The log file, appended to across runs and readable by its owner only, like
// the save beside it. Null (and `problem` set) when it cannot be opened.
spdlog::sink_ptr openLogFile(const std::filesystem::path& file, std::string& problem) {
  spdlog::file_event_handlers handlers;
  handlers.after_open = [](const spdlog::filename_t&, std::FILE* stream) {
    ::fchmod(::fileno(stream), S_IRUSR | S_IWUSR);
  };
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLogFileBytes, kOldLogFiles,
                                                                       /*rotate_on_open=*/false, handlers);
    sink->set_level(spdlog::level::debug);
    return sink;
  } catch (const std::exception& e) {
    problem = e.what();
    return nullptr;
  }
}

}  // namespace

void setupLog(const LogOptions& options) {
  std::vector<spdlog::sink_ptr> sinks;
  auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  terminal->set_level(options.terminalLevel);
  sinks.push_back(terminal);
  std::string fileProblem;
  if (options.file) {
    if (auto file = openLogFile(*options.file, fileProblem)) sinks.push_back(file);
  }
  capture()->set_level(spdlog::level::trace);
  sinks.push_back(capture());

  auto logger = std::make_shared<spdlog::logger>("busline", sinks.begin(), sinks.end());
  logger->set_level(spdlog::level::trace);
  logger->flush_on(spdlog::level::warn);
  logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
  // A log file that stops taking lines (a full disk) must not stop the game:
  // say so once on the terminal and go on.
  logger->set_error_handler([said = std::make_shared<std::atomic<bool>>(false)](const std::string& message) {
    if (!said->exchange(true)) std::fprintf(stderr, "busline: the log file cannot be written (%s)\n", message.c_str());
  });
  spdlog::set_default_logger(logger);
  if (!fileProblem.empty()) {
    // The terminal shows this one once, whatever its level.
    const std::string line = "the log file " + options.file->string() + " cannot be opened (" + fileProblem +
                             "); the log goes to the terminal only";
    if (options.terminalLevel > spdlog::level::warn) std::fprintf(stderr, "busline: %s\n", line.c_str());
    logger->log(spdlog::level::warn, line);
  }
}

std::vector<std::string> capturedLogLines() { return capture()->lines(); }

bool logContains(std::string_view substring) {
  for (const auto& line : capture()->lines()) {
    if (line.find(substring) != std::string::npos) return true;
  }
  return false;
}

void clearLogCapture() { capture()->clear(); }

std::optional<spdlog::level::level_enum> parseLogLevel(std::string_view name) {
  if (name == "trace") return spdlog::level::trace;
  if (name == "debug") return spdlog::level::debug;
  if (name == "info") return spdlog::level::info;
  if (name == "warn") return spdlog::level::warn;
  if (name == "error") return spdlog::level::err;
  if (name == "off") return spdlog::level::off;
  return std::nullopt;
}

}  // namespace busline
