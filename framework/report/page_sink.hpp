#pragma once
// Where the report engine hands each page as soon as it ends, so that a run
// holds one page in memory however many records it prints.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/report/page.hpp"

namespace qaru::report {

class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void takePage(Page page) = 0;
};

// Keeps the pages themselves: for tests and one-page reports.
class MemoryPageSink : public PageSink {
 public:
  void takePage(Page page) override { pages.push_back(std::move(page)); }
  std::vector<Page> pages;
};

// The preview's page files, in page order (full names).
using PreviewPageList = std::vector<std::string>;

// Writes each page to its own page file in a folder and keeps only the names.
// Without a folder it makes a fresh one under the temporary directory and
// removes it, with its files, when the sink goes. A folder given to it loses
// the page files an earlier run left there, so none passes for this run's.
class PageFileSink : public PageSink {
 public:
  PageFileSink();
  explicit PageFileSink(std::filesystem::path folder);
  ~PageFileSink() override;
  PageFileSink(const PageFileSink&) = delete;
  PageFileSink& operator=(const PageFileSink&) = delete;

  // Throws ReportError when the page file cannot be written.
  void takePage(Page page) override;
  // The same, for a page that goes on elsewhere afterwards (a PDF being
  // painted): its file is written from it as it stands, with no copy.
  void writePage(const Page& page);
  const PreviewPageList& pageFiles() const { return files_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Removes the page files written so far and empties the list.
  void clear();

 private:
  std::filesystem::path folder_;
  bool ownsFolder_ = false;
  PreviewPageList files_;
};

}  // namespace qaru::report
