#pragma once
// A local SMTP server for tests: tools/smtp_sink.py under Debian's python3
// with aiosmtpd, on a free loopback port, writing each message it receives
// to a folder. Started by the test itself, stopped when the object goes.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qaru::output::testing {

class SmtpSink {
 public:
  // Throws RuntimeError when the server does not come up within a few seconds.
  SmtpSink();
  ~SmtpSink();
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  int port() const { return port_; }
  // The messages received so far, raw, in order; waits up to timeoutMs for
  // at least `atLeast` of them.
  std::vector<std::string> messages(std::size_t atLeast = 0, int timeoutMs = 5000) const;

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace qaru::output::testing
