/*
 * Turns the text of a window script into checked steps, and a step back into script text. The text
 * is cut into lines, each line into words, and the words are then checked against the form their
 * verb asks for. Steps built from C++ pass the same check, so both kinds obey the same rules. What
 * cannot be read throws ScriptError with the source and line in front. The driver relies on this
 * check when it indexes a step's arguments without counting them again.
 */
#include "framework/window/script.hpp"

#include <cctype>

#include "framework/runtime/text.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {

namespace {
// An empty argument needs quotes too: written bare it would vanish from the line and the step
// would read back with one argument less.
bool needsQuotes(const std::string& s) {
  if (s.empty()) return true;
  for (char c : s)
    if (c == ' ' || c == '#' || c == '"' || c == '\t') return true;
  return false;
}

// Doubles each inner quote, the form tokenize undoes: a"b is written "a""b".
std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

struct Token {
  std::string text;
  std::size_t begin = 0;  // offset in the line
  bool quoted = false;
};

// Cuts one line into words. commentAt receives the offset of the '#' that starts the comment, or
// the line's length when there is none, so a caller can slice the raw line up to it.
std::vector<Token> tokenize(std::string_view line, const std::string& where,
                            std::size_t& commentAt) {
  std::vector<Token> out;
  commentAt = line.size();
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') {
      commentAt = i;
      break;
    }
    Token t;
    t.begin = i;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // Two quotes in a row are one quote of the text, so the next character has to be looked at
        // before the text is taken as closed.
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            t.text += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        t.text += line[i++];
      }
      if (!closed) throw ScriptError(where + ": falta la comilla que cierra el texto");
    } else {
      // A '#' ends a bare word even without a blank before it: ab#c gives the word ab and a
      // comment at offset 2.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
             line[i] != '#')
        t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return out;
}
}  // namespace

std::string ScriptStep::text() const {
  std::string s = verb;
  for (const std::string& a : args) s += " " + (needsQuotes(a) ? quoted(a) : a);
  return s;
}

std::string ScriptStep::where() const {
  return source + ":" + std::to_string(line) + " (" + text() + ")";
}

ScriptStep makeStep(std::string verb, std::vector<std::string> args, const std::string& source,
                    int line) {
  ScriptStep s;
  // The parameter keeps its letter case, as the error for an unknown verb shows it as it was
  // written.
  s.verb = lower(verb);
  s.args = std::move(args);
  s.source = source;
  s.line = line;
  std::string where = source + ":" + std::to_string(line);
  auto want = [&](std::size_t n, const char* form) {
    if (s.args.size() != n) throw ScriptError(where + ": el paso se escribe " + std::string(form));
  };
  if (s.verb == "window") {
    want(1, "window NOMBRE");
  } else if (s.verb == "set") {
    // A set without a value empties the control: the missing argument becomes an empty text.
    if (s.args.size() == 1) s.args.emplace_back();
    want(2, "set ?CONTROL VALOR");
  } else if (s.verb == "press") {
    want(1, "press ?CONTROL");
  } else if (s.verb == "select") {
    want(2, "select ?LISTA FILA");
    const std::string& r = s.args[1];
    bool digits = !r.empty();
    for (char c : r) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    // The length is tested before std::stoi, so at most six digits are converted and the number
    // fits an int. 007 passes as 7, 0 is refused.
    if (!digits || r.size() > 6 || std::stoi(r) < 1)
      throw ScriptError(where + ": la fila debe ser un número desde 1, no '" + r + "'");
  } else if (s.verb == "key") {
    want(1, "key TECLA");
    auto k = keys::parseKey(s.args[0]);
    if (!k) throw ScriptError(where + ": tecla desconocida '" + s.args[0] + "'");
    // The key is parsed here once; the driver sends this code and does not read the name again.
    s.key = *k;
  } else if (s.verb == "cancel") {
    want(0, "cancel");
  } else if (s.verb == "wait") {
    want(1, "wait N");
    const std::string& n = s.args[0];
    bool digits = !n.empty();
    for (char c : n) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (!digits || n.size() > 6 || std::stoi(n) < 1)
      throw ScriptError(where + ": los eventos del temporizador se cuentan desde 1, no '" + n +
                        "'");
  } else if (s.verb == "message") {
    want(2, "message \"TEXTO\" BOTON");
    if (buttonFromName(s.args[1]) == 0)
      throw ScriptError(where + ": botón desconocido '" + s.args[1] +
                        "' (OK, Cancel, Yes, No, Abort, Retry, Ignore, Help)");
  } else if (s.verb == "device" || s.verb == "preview") {
    if (s.args.empty()) throw ScriptError(where + ": el paso " + s.verb + " necesita sus datos");
  } else {
    throw ScriptError(where + ": paso desconocido '" + verb + "'");
  }
  bool namesControl = s.verb == "set" || s.verb == "press" || s.verb == "select";
  // Comes after the count checks, which guarantee that args[0] exists for these verbs.
  if (namesControl && (s.args[0].empty() || s.args[0][0] != '?'))
    throw ScriptError(where + ": un control se nombra con '?' delante, no '" + s.args[0] + "'");
  return s;
}

std::vector<ScriptStep> parseScript(std::string_view text, const std::string& source) {
  std::vector<ScriptStep> steps;
  int lineNo = 0;
  std::size_t start = 0;
  // start may equal the text's size, after a final newline or for an empty text; that gives an
  // empty line, which adds no step.
  while (start <= text.size()) {
    auto nl = text.find('\n', start);
    std::string_view line =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    ++lineNo;
    std::string where = source + ":" + std::to_string(lineNo);
    std::size_t commentAt = 0;
    std::vector<Token> toks = tokenize(line, where, commentAt);
    if (!toks.empty()) {
      std::vector<std::string> args;
      std::string verb = lower(toks[0].text);
      if (verb == "set" && toks.size() >= 3 && !(toks.size() == 3 && toks[2].quoted)) {
        // An unquoted value is the rest of the line, inner blanks kept.
        args.push_back(toks[1].text);
        // Taken from the raw line because the words have lost the blanks between them. In "set ?A
        // uno  dos # x" the value begins at 7 and the comment at 16; the nine characters between
        // lose their last blank and leave "uno  dos".
        std::string_view rest = line.substr(toks[2].begin, commentAt - toks[2].begin);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
          rest.remove_suffix(1);
        args.emplace_back(rest);
      } else {
        for (std::size_t i = 1; i < toks.size(); ++i) args.push_back(toks[i].text);
      }
      steps.push_back(makeStep(toks[0].text, std::move(args), source, lineNo));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return steps;
}

}  // namespace qaru
