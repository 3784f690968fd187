#pragma once
// O_ENVIARMAIL: sends the page files a ".wkw" bundle lists by e-mail over
// SMTP. Server, port, TLS, sender and recipients come from the settings
// file's "Correo" section; the password from QARU_SMTP_PASSWORD, else the
// section's "Clave" key. The password is never written to any message.
#include <string>
#include <vector>

namespace qaru {
class IniManager;
}

namespace qaru::output {

enum class MailTls {
  None,      // plain SMTP (a local relay)
  StartTls,  // SMTP upgraded with STARTTLS, which must succeed
  Implicit,  // SMTPS from the first byte
};

struct MailSettings {
  std::string server;  // host name or address
  int port = 25;
  MailTls tls = MailTls::None;
  std::string sender;
  std::vector<std::string> recipients;
  std::string user;      // empty: no login
  std::string password;  // only with a user
  int timeoutSeconds = 30;
};

// Reads the "Correo" section: Servidor, Puerto, Seguridad (ninguna, starttls,
// ssl), Remitente, Destinatarios (separated by ";" or ","), Usuario, Clave.
MailSettings mailSettingsFrom(const IniManager& settings);

struct MailMessage {
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;  // files, attached under their own names
};

struct MailResult {
  bool sent = false;
  std::string message;  // for the user, in Spanish, when not sent
};

// The page files listed in a bundle: every line after the geometry line.
// Throws RuntimeError when the bundle cannot be read.
std::vector<std::string> bundlePageFiles(const std::string& bundleFile);

// Sends one message; every failure (settings, files, server) comes back as a
// reason, never as sent.
MailResult sendMail(const MailSettings& settings, const MailMessage& message);

// O_ENVIARMAIL as the report frame calls it: the bundle's page files go to
// the settings' recipients with the company and procedure in the subject.
// A failure is shown to the user through the window driver (when there is
// one) and returned.
MailResult oEnviarMail(int kind, const std::string& company, const std::string& to,
                       const std::string& cc, const std::string& text,
                       const std::string& bundleFile, const std::string& procedure, int attach,
                       const std::string& extra);
// The same with the settings given instead of read from ActiveIniManager's file.
MailResult sendBundle(const MailSettings& settings, const std::string& company,
                      const std::string& bundleFile, const std::string& procedure);

// Where oEnviarMail reads its settings; the module frame sets it to
// ActiveIniManager. Without one, mail is refused with a message.
void setMailSettingsSource(const IniManager* settings);

}  // namespace qaru::output
