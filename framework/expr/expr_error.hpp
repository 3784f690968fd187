#pragma once
// The one exception type of the expression layer. Its message has the form
// the reports show to the user: "Error 801 -- Nombre desconocido: emp:arae".
#include <stdexcept>
#include <string>

namespace qaru::expr {

enum ErrorCode : int {
  kSyntaxError = 800,
  kUnknownName = 801,
  kUnknownFunction = 802,
  kWrongArgumentCount = 803,
  kUnterminatedText = 804,
  kTooComplex = 805,
};

class ExprError : public std::runtime_error {
 public:
  ExprError(int code, const std::string& text)
      : std::runtime_error("Error " + std::to_string(code) + " -- " + text), code_(code), text_(text) {}
  int code() const { return code_; }
  // The text without the "Error N -- " in front.
  const std::string& text() const { return text_; }

 private:
  int code_;
  std::string text_;
};

}  // namespace qaru::expr
