/*
 * Runs one sandbox server inside the test process and turns each helper into a request to the port
 * that server reports; token() and signUp() are thin readers over api() and web().
 */
#include "SandboxHarness.h"

#include <QUrl>

SandboxHarness::SandboxHarness(quint32 seed) {
  sandbox::Options options;
  // Port 0 lets the system pick a free one, so the requests below ask the server for its real port
  // each time.
  options.apiPort = options.webPort = options.fightPort = 0;
  options.seed = seed;
  server_ = std::make_unique<sandbox::Sandbox>(options);
  started_ = server_->start();
}

ApiReply SandboxHarness::api(const QByteArray& method, const QString& path, const QString& token,
                             const QByteArray& body) {
  return sendApiRequest(net_, method, QUrl(QString("http://127.0.0.1:%1%2").arg(server_->apiPort()).arg(path)), token,
                        body);
}

ApiReply SandboxHarness::web(const QString& path, const QByteArray& method, const QByteArray& body) {
  return sendApiRequest(net_, method, QUrl(QString("http://127.0.0.1:%1%2").arg(server_->webPort()).arg(path)), {},
                        body);
}

QString SandboxHarness::token(const QString& identity) {
  const Json reply = api("GET", "/V1/gettoken/" + identity).json;
  // The key is tested before it is read: on a const object, operator[] needs the key to exist.
  return reply.is_object() && reply.contains("bearer") && reply["bearer"].is_string()
             ? QString::fromStdString(reply["bearer"].get<std::string>())
             : QString();
}

SandboxHarness::Json SandboxHarness::signUp(const QByteArray& form) {
  return web("/signup/appprocess", "POST", form).json;
}
