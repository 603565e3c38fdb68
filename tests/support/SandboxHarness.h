#pragma once
// A sandbox on ephemeral loopback ports and the requests a client would send it:
// game API calls with a bearer token, web host pages and pictures, the sign-up form.
#include "ApiRequest.h"
#include "Sandbox.h"

#include <QNetworkAccessManager>
#include <memory>

class SandboxHarness {
 public:
  using Json = nlohmann::ordered_json;

  // Starts at once; started() says whether it listens.
  explicit SandboxHarness(quint32 seed = 1);
  bool started() const { return started_; }
  sandbox::Sandbox& server() { return *server_; }

  ApiReply api(const QByteArray& method, const QString& path, const QString& token = {}, const QByteArray& body = {});
  ApiReply web(const QString& path, const QByteArray& method = "GET", const QByteArray& body = {});
  // A fresh bearer token for the identity; empty when it has no account.
  QString token(const QString& identity);
  // Posts the sign-up form as given; the reply's JSON.
  Json signUp(const QByteArray& form);

 private:
  std::unique_ptr<sandbox::Sandbox> server_;
  QNetworkAccessManager net_;
  bool started_ = false;
};
