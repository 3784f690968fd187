// The PDF of a run painted beside its record loop. The loop hands each page
// as it ends; a thread of its own paints it on a QPdfWriter (QPainter works
// off the GUI thread on a PDF device), so the run's wall time is the longer
// of the two instead of their sum.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "framework/qt/backend.hpp"
#include "framework/qt/page_output.hpp"
#include "framework/qt/qt_app.hpp"
#include "framework/qt/qt_error.hpp"

namespace qaru::qt {
namespace {

class ThreadPdfStream : public PdfStream {
 public:
  ThreadPdfStream(std::string path, std::size_t depth)
      : path_(std::move(path)), depth_(depth > 0 ? depth : 1) {
    // The fonts and their substitutions belong to the application; it is
    // made here, on the caller's thread, never first from the writer's.
    ensureApplication();
    worker_ = std::thread([this] { run(); });
  }

  ~ThreadPdfStream() override {
    if (!worker_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      aborted_ = true;
      closed_ = true;
    }
    changed_.notify_all();
    worker_.join();
    removeFile();
  }

  void addPage(report::Page page) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < depth_ || failed_; });
    if (failed_ || closed_) return;
    queue_.push_back(std::move(page));
    lock.unlock();
    changed_.notify_all();
  }

  std::string finish() override {
    if (!worker_.joinable()) throw QtError("El archivo PDF " + path_ + " ya se cerró");
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    changed_.notify_all();
    worker_.join();
    if (failed_) {
      removeFile();
      throw QtError(error_);
    }
    return path_;
  }

 private:
  // The next page to paint; false once the stream is closed and drained, or
  // dropped.
  bool next(report::Page& page) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !queue_.empty() || closed_; });
    if (aborted_ || queue_.empty()) return false;
    page = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return true;
  }

  // Only a file of ours goes: a folder of that name is the user's.
  void removeFile() const {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path_, ec)) std::filesystem::remove(path_, ec);
  }

  void fail(std::string message) {
    {
      std::lock_guard lock(mutex_);
      failed_ = true;
      error_ = std::move(message);
      queue_.clear();
    }
    changed_.notify_all();
  }

  void run() {
    try {
      paintAll();
    } catch (const std::exception& e) {
      fail(e.what());
    } catch (...) {
      fail("No se pudo crear el archivo PDF " + path_);
    }
  }

  void paintAll() {
    PdfPageWriter writer(path_);
    report::Page page;
    while (next(page)) writer.add(page);
    if (aborted_) {
      writer.abandon();
      return;
    }
    // A run without pages still gets its (blank) file, as writePdf gives it.
    writer.finish();
  }

  const std::string path_;
  const std::size_t depth_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<report::Page> queue_;
  bool closed_ = false;
  std::atomic<bool> aborted_ = false;  // read by the writer outside the lock
  bool failed_ = false;
  std::string error_;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<PdfStream> startPdfStream(const std::string& path, std::size_t depth) {
  return std::make_unique<ThreadPdfStream>(path, depth);
}

}  // namespace qaru::qt
