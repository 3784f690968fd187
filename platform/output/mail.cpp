/*
 * Sends the page files of a printed report by mail through libcurl, with the settings of the
 * "Correo" section of an ini file. oEnviarMail() is the entry for the reports: it reads the
 * settings anew at each call, sendBundle() turns the bundle file into a message with attachments,
 * and sendMail() checks the settings and makes the transfer. The failures these steps foresee come
 * back as a MailResult with a Spanish text for the user, while libcurl's own words go to the log.
 * setMailSettingsSource() has to be called before oEnviarMail() can send.
 */
#include "platform/output/mail.hpp"

#include <curl/curl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/log.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/ini_manager.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_driver.hpp"

namespace qaru::output {
namespace {

// Not owned. It stays null until setMailSettingsSource() is called, and the object must live as
// long as mail can be sent.
const IniManager* settingsSource = nullptr;

// Splits at semicolons and commas and drops blank pieces: "uno; ,dos" gives "uno" and "dos".
// Blanks inside a piece stay.
std::vector<std::string> splitAddresses(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  auto flush = [&] {
    std::size_t b = current.find_first_not_of(" \t");
    std::size_t e = current.find_last_not_of(" \t");
    if (b != std::string::npos) out.push_back(current.substr(b, e - b + 1));
    current.clear();
  };
  for (char c : text) {
    if (c == ';' || c == ',')
      flush();
    else
      current += c;
  }
  // The last piece has no separator after it, so it is added here.
  flush();
  return out;
}

// A header value or an address stays on its line: a line break inside a
// company name or an address would start a header of its own (a hidden
// recipient, another subject) or a command to the server.
std::string oneLine(std::string text) {
  // The cast matters where char is signed: the bytes of an accented UTF-8 letter would be
  // negative, count as below 0x20 and turn into blanks.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

// A header text outside ASCII (a company "Compañía") as an encoded word, so
// that the subject arrives as written whatever the servers on the way.
std::string headerText(const std::string& text) {
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return text;
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out = "=?UTF-8?B?";
  // Each three bytes become 24 bits and then four digits of 6 bits, with "=" in place of a digit
  // that has no byte behind it. "ñ" is the two bytes C3 B1, which give the values 48, 59 and 4, so
  // the word reads "=?UTF-8?B?w7E=?=".
  for (std::size_t i = 0; i < text.size(); i += 3) {
    unsigned n = static_cast<unsigned char>(text[i]) << 16;
    if (i + 1 < text.size()) n |= static_cast<unsigned char>(text[i + 1]) << 8;
    if (i + 2 < text.size()) n |= static_cast<unsigned char>(text[i + 2]);
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += i + 1 < text.size() ? digits[(n >> 6) & 63] : '=';
    out += i + 2 < text.size() ? digits[n & 63] : '=';
  }
  return out + "?=";
}

// "<a@b>" for the envelope.
std::string angle(const std::string& address) {
  std::string a = oneLine(address);
  // An address already written in angle brackets is taken as it is, so it does not get a second
  // pair.
  if (!a.empty() && a.front() == '<') return a;
  return "<" + a + ">";
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

void initCurlOnce() {
  // The initialiser of a local static runs one time even when two threads send their first mail
  // together, so libcurl's global set-up is not repeated.
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

// What the user reads of a failed transfer; the library's English text is logged.
std::string reasonInSpanish(CURLcode rc) {
  switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "no se encontró el servidor";
    case CURLE_COULDNT_CONNECT:
      return "no se pudo conectar con el servidor";
    case CURLE_OPERATION_TIMEDOUT:
      return "el servidor no respondió a tiempo";
    case CURLE_LOGIN_DENIED:
      return "el servidor no aceptó el usuario o la clave";
    case CURLE_USE_SSL_FAILED:
      return "el servidor no admite la conexión cifrada (STARTTLS)";
    case CURLE_SSL_CONNECT_ERROR:
      return "no se pudo establecer la conexión cifrada";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "no se pudo verificar el certificado del servidor";
    case CURLE_SEND_ERROR:  // also a sender or a recipient the server refused
      return "el servidor rechazó el remitente, un destinatario o el mensaje";
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return "se cortó la comunicación con el servidor";
    case CURLE_WEIRD_SERVER_REPLY:
      return "el servidor dio una respuesta inesperada";
    case CURLE_READ_ERROR:
      return "no se pudo leer un archivo adjunto";
    default:
      // The number stays in the text so that a cause without a wording of its own can still be
      // told apart.
      return "el servidor rechazó el envío (código " + std::to_string(static_cast<int>(rc)) + ")";
  }
}

MailResult refused(std::string why) {
  return {false, std::move(why)};
}

// The machine itself, written as an address or as "localhost": a login sent
// there in clear text never leaves the machine.
bool isLoopback(std::string server) {
  server = lower(clip(server));
  // An IPv6 address stands in brackets within a URL, so "[::1]" is compared as "::1".
  if (server.size() > 2 && server.front() == '[' && server.back() == ']') server = server.substr(1, server.size() - 2);
  if (server == "localhost" || server == "::1") return true;
  int parts = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = server.find('.', start);
    std::string part = server.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(part) > 255)
      return false;
    if (parts == 0 && part != "127") return false;
    ++parts;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts == 4;
}

// Returns the first problem found as a text for the user, or an empty string when the mail can be
// tried. It runs before libcurl is touched, so nothing has been sent when it refuses.
std::string checkSettings(const MailSettings& s, const MailMessage& m) {
  if (clip(s.server).empty()) return "No se ha configurado el servidor de correo";
  if (s.port <= 0 || s.port > 65535) return "El puerto del servidor de correo no es válido";
  // Applies only with a user configured, because sendMail() hands over the password only then.
  // Mail without a login may go unencrypted.
  if (!s.user.empty() && s.tls == MailTls::None && !isLoopback(s.server))
    return "No se envió el correo: con Usuario configurado, la conexión con el servidor " + clip(s.server) +
           " debe ir cifrada (Seguridad=starttls o ssl); la clave no se envía sin cifrar";
  if (clip(s.sender).empty()) return "No se ha configurado el remitente del correo";
  if (s.recipients.empty()) return "No se han configurado destinatarios del correo";
  for (const auto& file : m.attachments) {
    // With an error code the check does not throw: a path that cannot be examined counts as a file
    // that was not found.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
      return "No se encontró el archivo para enviar por correo: " + file;
  }
  return {};
}

}  // namespace

MailSettings mailSettingsFrom(const IniManager& ini) {
  MailSettings s;
  s.server = clip(ini.Fetch("Correo", "Servidor"));
  std::string port = clip(ini.Fetch("Correo", "Puerto"));
  // Read before the port is decided, because an empty port follows from it: 465 for ssl, 587 for
  // starttls and 25 otherwise. An unknown word leaves the encryption at the default of
  // MailSettings.
  std::string security = lower(clip(ini.Fetch("Correo", "Seguridad", "ninguna")));
  if (security == "starttls" || security == "tls")
    s.tls = MailTls::StartTls;
  else if (security == "ssl" || security == "smtps")
    s.tls = MailTls::Implicit;
  if (!port.empty()) {
    char* end = nullptr;
    long p = std::strtol(port.c_str(), &end, 10);
    // A port with other characters, such as "25x", becomes 0, which checkSettings() refuses, so a
    // typing error does not fall back to a default port.
    s.port = (end && *end == '\0') ? static_cast<int>(p) : 0;
  } else {
    s.port = s.tls == MailTls::Implicit ? 465 : (s.tls == MailTls::StartTls ? 587 : 25);
  }
  s.sender = clip(ini.Fetch("Correo", "Remitente"));
  s.recipients = splitAddresses(ini.Fetch("Correo", "Destinatarios"));
  s.user = clip(ini.Fetch("Correo", "Usuario"));
  // The environment wins over the file; a variable that is set but empty counts as not given. The
  // password is not clipped like the other settings, since a blank can be part of it.
  if (const char* env = std::getenv("QARU_SMTP_PASSWORD"); env && *env)
    s.password = env;
  else
    s.password = ini.Fetch("Correo", "Clave");
  return s;
}

std::vector<std::string> bundlePageFiles(const std::string& bundleFile) {
  std::ifstream in(bundleFile, std::ios::binary);
  if (!in) throw RuntimeError("No se pudo leer el paquete de páginas " + bundleFile);
  std::vector<std::string> files;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // The file is opened in binary, so a line ended by CR LF keeps its CR, which would become part
    // of the file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;  // the geometry line
      continue;
    }
    // The bundle is written in Windows-1252, the file system names are UTF-8:
    // a folder such as "Años" must still name the page files that are there.
    if (!clip(line).empty()) files.push_back(fromWindows1252(clip(line)));
  }
  return files;
}

MailResult sendMail(const MailSettings& s, const MailMessage& m) {
  if (std::string why = checkSettings(s, m); !why.empty()) return refused(why);
  initCurlOnce();
  // The smart pointers free the handle, the lists and the message parts on each way out, including
  // the early returns below.
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return refused("No se pudo preparar el envío del correo");
  CURL* c = curl.get();
  std::string scheme = s.tls == MailTls::Implicit ? "smtps://" : "smtp://";
  std::string url = scheme + s.server + ":" + std::to_string(s.port);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS; a weaker level
  // would let the mail go on in clear text.
  if (s.tls == MailTls::StartTls)
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!s.user.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
  }
  std::string from = angle(s.sender);
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  std::unique_ptr<curl_slist, ListDeleter> rcpt;
  std::string toHeader = "To: ";
  for (std::size_t i = 0; i < s.recipients.size(); ++i) {
    // Appending returns the head of the list, so ownership is given up before the call and taken
    // back after it. With get() in place of release(), reset() would free the very list it was
    // just given.
    rcpt.reset(curl_slist_append(rcpt.release(), angle(s.recipients[i]).c_str()));
    toHeader += (i ? ", " : "") + oneLine(s.recipients[i]);
  }
  // libcurl keeps only the pointer to this list, as it does for the headers and the message parts,
  // so they have to live until the transfer is over.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
  std::unique_ptr<curl_slist, ListDeleter> headers;
  // The subject is put on one line before it is encoded. Afterwards its control characters would
  // be hidden inside the encoded word.
  for (const std::string& h :
       {"From: " + oneLine(s.sender), toHeader, "Subject: " + headerText(oneLine(m.subject))})
    headers.reset(curl_slist_append(headers.release(), h.c_str()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
  curl_mimepart* body = curl_mime_addpart(mime.get());
  // The body is copied up to its first zero byte, so the message need not outlive this call on its
  // account.
  curl_mime_data(body, m.body.c_str(), CURL_ZERO_TERMINATED);
  curl_mime_type(body, "text/plain; charset=UTF-8");
  for (const auto& file : m.attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    // The contents are read during the transfer, not here. A file that becomes unreadable in
    // between ends as CURLE_READ_ERROR.
    if (curl_mime_filedata(part, file.c_str()) != CURLE_OK)
      return refused("No se pudo adjuntar el archivo " + file);
    curl_mime_type(part, "application/octet-stream");
    // Base64 carries bytes of any value through mail servers that expect lines of text.
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
  // Limits the whole transfer, attachments included, while the next option limits connecting to 10
  // seconds.
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(s.timeoutSeconds));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
  // Keeps libcurl from using signals for its timeouts, which would affect the other threads of the
  // program.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Starts empty, so the log line adds the words in brackets only when libcurl wrote some.
  char detail[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
  CURLcode rc = curl_easy_perform(c);
  if (rc != CURLE_OK) {
    const std::string where = s.server + ":" + std::to_string(s.port);
    // The library's own words go to the log; they name the server and the
    // step, never the password.
    log::warning("correo por " + where + ": " + curl_easy_strerror(rc) + (*detail ? std::string(" (") + detail + ")" : ""));
    return refused("No se pudo enviar el correo por " + where + ": " + reasonInSpanish(rc));
  }
  return {true, {}};
}

MailResult sendBundle(const MailSettings& settings, const std::string& company,
                      const std::string& bundleFile, const std::string& procedure) {
  MailMessage m;
  try {
    m.attachments = bundlePageFiles(bundleFile);
  } catch (const RuntimeError& e) {
    // An unreadable bundle becomes an ordinary refusal, so the caller handles it like a failed
    // transfer.
    return refused(e.what());
  }
  // Stops a mail without pages from going out, for example when the bundle holds only its geometry
  // line.
  if (m.attachments.empty())
    return refused("El paquete " + bundleFile + " no lista páginas para enviar");
  m.subject = clip(clip(company) + " - " + clip(procedure));
  m.body = "Páginas del reporte " + clip(procedure) + " (" + std::to_string(m.attachments.size()) +
           ").\r\n";
  return sendMail(settings, m);
}

// Keeps the pointer, not a copy, so later changes in the settings apply to the next mail. Null
// switches sending off: oEnviarMail() then refuses.
void setMailSettingsSource(const IniManager* settings) {
  settingsSource = settings;
}

// The parameters without a name are ignored. In particular the recipients come from
// "Destinatarios" in the settings, not from the caller's address arguments, and the body is the
// one sendBundle() writes.
MailResult oEnviarMail(int /*kind*/, const std::string& company, const std::string& /*to*/,
                       const std::string& /*cc*/, const std::string& /*text*/,
                       const std::string& bundleFile, const std::string& procedure, int /*attach*/,
                       const std::string& /*extra*/) {
  MailResult r = settingsSource
                     ? sendBundle(mailSettingsFrom(*settingsSource), company, bundleFile, procedure)
                     : refused("No hay configuración de correo: no se envió el reporte");
  // The message box needs a window driver. Without one, as in a run with no windows, the reason is
  // still in the result that is returned.
  if (!r.sent && currentDriver()) message(r.message, "Envío de correo", MessageIcon::Exclamation);
  return r;
}

}  // namespace qaru::output
