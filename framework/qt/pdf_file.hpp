#pragma once
// The file a PDF writer of ours writes into. Qt's PDF writer deflates each
// page's content as the next page begins, on the painting thread, and that
// was the largest part of painting a run's PDF. Here the content of a page
// ending is handed to helper threads instead, and the file is written in
// order as their work comes back, with the lengths and the cross-reference
// table the writer made set to where things really ended up.
#include <QFile>
#include <QIODevice>
#include <memory>
#include <string>

namespace qaru::qt {

class PdfFile : public QIODevice {
 public:
  struct State;
  explicit PdfFile(const std::string& path);
  ~PdfFile() override;
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  bool open(OpenMode mode) override;
  bool isSequential() const override { return true; }
  // Writes what is left once the writer has ended; false when the file could
  // not be written whole.
  bool finishFile();
  // Stops without writing the rest (the file is the caller's to remove).
  void abandonFile();

  // While one lives, the page content the PDF writer deflates on this thread
  // (as it starts a new page) goes to the file's helpers.
  class PageEnd {
   public:
    explicit PageEnd(PdfFile& file);
    ~PageEnd();
    PageEnd(const PageEnd&) = delete;
    PageEnd& operator=(const PageEnd&) = delete;

   private:
    PdfFile& file_;
    State* before_;
  };

  // The PDF writer's own deflating at the fast level while one lives.
  class FastDeflate {
   public:
    FastDeflate();
    ~FastDeflate();
    FastDeflate(const FastDeflate&) = delete;
    FastDeflate& operator=(const FastDeflate&) = delete;

   private:
    int before_;
  };

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace qaru::qt
