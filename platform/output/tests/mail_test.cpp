/*
 * Sends bundles of report pages by mail to a local SmtpSink and compares what arrives with what
 * was asked for, then covers the refusals. The fixture supplies a folder, a two-page bundle and
 * settings for two recipients. A delivery test starts the sink first, because the settings need
 * its port, then calls sendBundle and reads the raw message back. Failure tests look for a
 * fragment of the Spanish reason, and the last test loads settings without sending.
 */
#include "platform/output/mail.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/runtime/cp1252.hpp"
#include "framework/runtime/log.hpp"
#include "framework/window/ini_manager.hpp"
#include "platform/output/testing/smtp_sink.hpp"

namespace qaru::output {
namespace {

namespace fs = std::filesystem;

class MailTest : public ::testing::Test {
 protected:
  // The process id and the test name together keep test processes that run side by side out of
  // each other's folder.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("qaru-mail-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& content) {
    // The temporary stream is destroyed at the end of this statement, so the content is written
    // out before the path is returned. Binary mode keeps "\r\n" as given. A subfolder in the name
    // must already exist.
    std::ofstream(dir_ / name, std::ios::binary) << content;
    return (dir_ / name).string();
  }
  // A geometry line comes first, then one full path per line. Both page files are really written,
  // so sendBundle has something to attach.
  std::string bundle() {
    std::string p1 = write("R001.wmf", "page-one-bytes");
    std::string p2 = write("R002.wmf", "page-two-bytes");
    return write("R.wkw", "#REPORT,AT(1,2,3,4),PAPER(PAPER:LETTER)#DETAIL,AT(,,,100)\r\n" + p1 +
                              "\r\n" + p2 + "\r\n");
  }
  MailSettings settings(int port) {
    MailSettings s;
    s.server = "127.0.0.1";
    s.port = port;
    s.sender = "reportes@empresa.co";
    s.recipients = {"gerencia@empresa.co", "rh@empresa.co"};
    return s;
  }
  fs::path dir_;
};

TEST_F(MailTest, BundlePageFilesSkipTheGeometryLine) {
  auto files = bundlePageFiles(bundle());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(fs::path(files[0]).filename(), "R001.wmf");
}

TEST_F(MailTest, PageFilesInAFolderWithAccentsAreFoundFromTheBundle) {
  fs::create_directories(dir_ / "Años");
  // The path is UTF-8 here, where "ñ" is the bytes C3 B1; in the bundle it becomes the single byte
  // F1. The equality below holds only if bundlePageFiles converts it back.
  const std::string page = write("Años/R001.wmf", "page-one-bytes");
  // The bundle holds its lines in Windows-1252, as the report frame writes them.
  const std::string b =
      write("R.wkw", "#REPORT,AT(1,2,3,4),PAPER(PAPER:LETTER)\r\n" + toWindows1252(page) + "\r\n");
  auto files = bundlePageFiles(b);
  ASSERT_EQ(files, std::vector<std::string>{page});
  EXPECT_TRUE(fs::exists(files[0]));
  testing::SmtpSink sink;
  MailResult r = sendBundle(settings(sink.port()), "EMPRESA", b, "Zebo:RptX");
  EXPECT_TRUE(r.sent) << r.message;
}

// Two recipients share one message, so the sink must hold exactly one, with both addresses on its
// envelope line.
TEST_F(MailTest, TheServerReceivesOneMessageWithEveryPageAttached) {
  testing::SmtpSink sink;
  MailResult r = sendBundle(settings(sink.port()), "EMPRESA S.A.", bundle(), "Zebo:RptX");
  ASSERT_TRUE(r.sent) << r.message;
  auto msgs = sink.messages(1);
  ASSERT_EQ(msgs.size(), 1u);
  const std::string& m = msgs[0];
  EXPECT_NE(m.find("X-Envelope-To: gerencia@empresa.co,rh@empresa.co"), std::string::npos);
  EXPECT_NE(m.find("Subject: EMPRESA S.A. - Zebo:RptX"), std::string::npos);
  EXPECT_NE(m.find("filename=\"R001.wmf\""), std::string::npos);
  EXPECT_NE(m.find("filename=\"R002.wmf\""), std::string::npos);
  // The 14 bytes of the page encode to 20 characters, short enough not to be wrapped, so a plain
  // search finds them.
  EXPECT_NE(m.find("cGFnZS1vbmUtYnl0ZXM="), std::string::npos);  // base64 of page one
}

TEST_F(MailTest, ALineBreakInTheCompanyStartsNoHeaderOfItsOwn) {
  testing::SmtpSink sink;
  MailResult r =
      sendBundle(settings(sink.port()), "EMPRESA\r\nBcc: intruso@fuera.co", bundle(), "Zebo:RptX");
  ASSERT_TRUE(r.sent) << r.message;
  auto msgs = sink.messages(1);
  ASSERT_EQ(msgs.size(), 1u);
  // "Bcc:" is still in the message as subject text, so the search is for one that begins a line.
  // The "\r" and the "\n" each became a space, hence the two spaces in the subject expected below.
  EXPECT_EQ(msgs[0].find("\nBcc:"), std::string::npos) << msgs[0];
  EXPECT_NE(msgs[0].find("Subject: EMPRESA  Bcc: intruso@fuera.co - Zebo:RptX"), std::string::npos)
      << msgs[0];
  EXPECT_NE(msgs[0].find("X-Envelope-To: gerencia@empresa.co,rh@empresa.co"), std::string::npos);
}

// The 22 bytes of the subject give 32 base64 characters, 44 with the frame around them. That is
// under the limit of 75 for an encoded word, so one word holds the whole subject.
TEST_F(MailTest, ASubjectWithAccentsArrivesAsAnEncodedWord) {
  testing::SmtpSink sink;
  MailResult r = sendBundle(settings(sink.port()), "Compañía", bundle(), "Zebo:RptX");
  ASSERT_TRUE(r.sent) << r.message;
  auto msgs = sink.messages(1);
  ASSERT_EQ(msgs.size(), 1u);
  // base64 of the UTF-8 text "Compañía - Zebo:RptX"
  EXPECT_NE(msgs[0].find("Subject: =?UTF-8?B?Q29tcGHDscOtYSAtIFplYm86UnB0WA==?="),
            std::string::npos)
      << msgs[0];
}

TEST_F(MailTest, FailuresAreReasonsNeverSuccess) {
  MailSettings noServer = settings(25);
  noServer.server = "";
  MailSettings nobody = settings(25);
  nobody.recipients.clear();
  // Each case spoils one input: no server, no recipients, an unreadable bundle, a bundle with
  // nothing after its first line, a listed page that does not exist. No sink is started, and the
  // expected fragment names the spoiled input rather than a failed connection.
  struct Case {
    MailSettings s;
    std::string bundleFile;
    std::string expected;
  } cases[] = {
      {noServer, bundle(), "servidor de correo"},
      {nobody, bundle(), "destinatarios"},
      {settings(25), (dir_ / "missing.wkw").string(), "No se pudo leer"},
      {settings(25), write("empty.wkw", "#REPORT\r\n"), "no lista páginas"},
      {settings(25), write("gone.wkw", "#REPORT\r\n" + (dir_ / "nope.wmf").string() + "\r\n"),
       "No se encontró"},
  };
  for (const auto& c : cases) {
    MailResult r = sendBundle(c.s, "E", c.bundleFile, "P");
    EXPECT_FALSE(r.sent);
    EXPECT_NE(r.message.find(c.expected), std::string::npos) << r.message;
  }
}

TEST_F(MailTest, ALoginGoesInClearTextOnlyToThisMachine) {
  testing::SmtpSink sink;
  // 0.0.0.0 reaches the sink on this machine, but it is not the loopback
  // address: a name or address elsewhere would carry the password in clear.
  struct Case {
    const char* server;
    MailTls tls;
    bool user;
    bool sent;
  } cases[] = {
      {"0.0.0.0", MailTls::None, true, false},
      {"0.0.0.0", MailTls::None, false, true},
      {"127.0.0.1", MailTls::None, true, true},
      {"localhost", MailTls::None, true, true},
  };
  // One sink serves the four cases, so the count is cumulative: 0 after the refused login, then 1,
  // 2 and 3. A message sent despite a refusal would raise it.
  std::size_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    MailSettings s = settings(sink.port());
    s.server = c.server;
    s.tls = c.tls;
    if (c.user) {
      s.user = "reportes";
      s.password = "s3creto";
    }
    MailResult r = sendBundle(s, "E", bundle(), "P");
    EXPECT_EQ(r.sent, c.sent) << r.message;
    if (c.sent) {
      ++expected;
    } else {
      EXPECT_NE(r.message.find("debe ir cifrada"), std::string::npos) << r.message;
      EXPECT_EQ(r.message.find("s3creto"), std::string::npos);
    }
    // A delivery gets up to 5 seconds to show. After a refusal the expected count has already been
    // reached, so a short limit is enough.
    EXPECT_EQ(sink.messages(expected, c.sent ? 5000 : 300).size(), expected);
  }
}

TEST_F(MailTest, AServerThatIsNotThereIsAFailureWithoutThePassword) {
  int port = 0;
  {
    testing::SmtpSink sink;  // a port that was free a moment ago and is closed now
    port = sink.port();
  }
  std::vector<std::string> logged;
  auto before = log::setSink([&](const std::string& line) { logged.push_back(line); });
  MailSettings s = settings(port);
  s.user = "reportes";
  s.password = "s3creto-no-se-muestra";
  s.timeoutSeconds = 5;
  MailResult r = sendBundle(s, "E", bundle(), "P");
  EXPECT_FALSE(r.sent);
  EXPECT_NE(r.message.find("No se pudo enviar el correo"), std::string::npos) << r.message;
  // Searching for the start of the password also catches one that was cut short.
  EXPECT_EQ(r.message.find("s3creto"), std::string::npos);
  // Spanish for the user; the library's English stays in the log.
  EXPECT_NE(r.message.find("no se pudo conectar con el servidor"), std::string::npos) << r.message;
  EXPECT_EQ(r.message.find("Couldn't"), std::string::npos) << r.message;
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Couldn't connect"), std::string::npos) << logged[0];
  EXPECT_EQ(logged[0].find("s3creto"), std::string::npos);
  log::setSink(before);
}

TEST_F(MailTest, SettingsFromTheIniSectionAndThePasswordFromTheEnvironment) {
  std::string ini = write(
      "Q.INI",
      "[Correo]\r\nServidor=smtp.empresa.co\r\nSeguridad=starttls\r\n"
      "Remitente=a@b.co\r\nDestinatarios=x@b.co; y@b.co\r\nUsuario=u\r\nClave=delarchivo\r\n");
  IniManager m(ini);
  ::unsetenv("QARU_SMTP_PASSWORD");
  // The section names no port, so 587 follows from "starttls". The variable is cleared beforehand
  // because one set on the machine would win over the file's password.
  MailSettings s = mailSettingsFrom(m);
  EXPECT_EQ(s.server, "smtp.empresa.co");
  EXPECT_EQ(s.port, 587);
  EXPECT_EQ(s.tls, MailTls::StartTls);
  EXPECT_EQ(s.recipients, (std::vector<std::string>{"x@b.co", "y@b.co"}));
  EXPECT_EQ(s.password, "delarchivo");
  ::setenv("QARU_SMTP_PASSWORD", "delentorno", 1);
  // The same IniManager now yields another password: the environment is consulted at each call and
  // goes before "Clave".
  EXPECT_EQ(mailSettingsFrom(m).password, "delentorno");
  ::unsetenv("QARU_SMTP_PASSWORD");
}

}  // namespace
}  // namespace qaru::output
