/*
 * Runs a Python mail server as a child process for tests and reads back the messages it stores.
 * Both sides meet in a new temporary folder, passed to the child as its argument: the port comes
 * from the file "port", the messages from ".eml" files. The constructor returns only once the port
 * is known.
 */
#include "platform/output/testing/smtp_sink.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "framework/runtime/error.hpp"
#include "framework/runtime/testing/file_text.hpp"

#ifndef QARU_SOURCE_DIR
#error "QARU_SOURCE_DIR must name the source tree"
#endif

namespace qaru::output::testing {

SmtpSink::SmtpSink() {
  std::random_device rd;
  folder_ = std::filesystem::temp_directory_path() / ("qaru-smtp-" + std::to_string(rd()));
  std::filesystem::create_directories(folder_);
  std::string script = std::string(QARU_SOURCE_DIR) + "/tools/smtp_sink.py";
  std::string folder = folder_.string();
  pid_ = fork();
  if (pid_ == 0) {
    // execl returns only on failure; _exit then ends the child without running the exit handlers
    // copied from the parent.
    execl("/usr/bin/python3", "python3", script.c_str(), folder.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid_ < 0) throw RuntimeError("No se pudo iniciar el servidor de correo de prueba");
  // Up to 200 tries 50 ms apart, about 10 seconds; a missing or empty port file just means another
  // try.
  for (int i = 0; i < 200; ++i) {
    std::ifstream in(folder_ / "port");
    if (in >> port_ && port_ > 0) return;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw RuntimeError("El servidor de correo de prueba terminó al iniciar");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  throw RuntimeError("El servidor de correo de prueba no respondió");
}

SmtpSink::~SmtpSink() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting reaps the child and ensures it has ended before its folder is removed.
    waitpid(pid_, &status, 0);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::vector<std::string> SmtpSink::messages(std::size_t atLeast, int timeoutMs) const {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder_))
      if (e.path().extension() == ".eml") files.push_back(e.path());
    // After the deadline the result may hold fewer than atLeast messages. Sorting is needed
    // because directory order is unspecified.
    if (files.size() >= atLeast || std::chrono::steady_clock::now() > deadline) {
      std::sort(files.begin(), files.end());
      std::vector<std::string> out;
      for (const auto& f : files) out.push_back(fileText(f));
      return out;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace qaru::output::testing
