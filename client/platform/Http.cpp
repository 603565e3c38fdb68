#include "Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

namespace platform {

namespace {

constexpr qint64 kMaxBody = 64LL * 1024 * 1024;
constexpr int kTransferTimeoutMs = 60000;
int gStarted = 0;
int gEnded = 0;

thread_local QPointer<QNetworkAccessManager> nam;

// A request still under way holds objects of Qt's network thread that are freed
// by deferred deletion; once the application object is being destroyed no event
// runs, so the manager goes first, while they still can be.
void deleteManager() {
  delete nam;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QNetworkAccessManager& manager() {
  if (!nam) {
    nam = new QNetworkAccessManager;
    // Dies with the application when it lives on the application's thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->thread() == QThread::currentThread()) qAddPostRoutine(deleteManager);
  }
  return *nam;
}

bool hasBody(const QString& method) { return method == "POST" || method == "PUT" || method == "DELETE"; }

bool hasHeader(const HeaderList& headers, const QByteArray& name) {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Errors below the content range are the transport's own; the higher ranges are
// Qt's reading of an HTTP status that did arrive.
bool isTransportError(QNetworkReply::NetworkError e) {
  return e != QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied;
}

}  // namespace

QByteArray Http::encodeForm(const FormVariables& variables) {
  QByteArray out;
  for (const auto& [name, value] : variables) {
    if (!out.isEmpty()) out += '&';
    out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  return out;
}

int Http::requestsStarted() { return gStarted; }
int Http::requestsEnded() { return gEnded; }

void Http::send(const HttpRequest& request, Done done, Failed failed) {
  ++gStarted;
  const QString method = request.method.trimmed().toUpper();
  if (!request.url.isValid() || request.url.scheme().isEmpty() || method.isEmpty()) {
    QTimer::singleShot(0, [failed] {
      if (failed) failed(QStringLiteral("invalid request"));
      ++gEnded;
    });
    return;
  }

  QNetworkRequest req(request.url);
  req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  req.setTransferTimeout(kTransferTimeoutMs);
  for (const auto& [name, value] : request.headers) req.setRawHeader(name, value);

  QNetworkAccessManager& nam = manager();
  QNetworkReply* reply = nullptr;
  if (hasBody(method)) {
    const QByteArray body = encodeForm(request.variables);
    if (!hasHeader(request.headers, "Content-Type"))
      req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (method == "POST")
      reply = nam.post(req, body);
    else if (method == "PUT")
      reply = nam.put(req, body);
    else
      reply = nam.sendCustomRequest(req, method.toLatin1(), body);
  } else if (method == "GET") {
    reply = nam.get(req);
  } else {
    reply = nam.sendCustomRequest(req, method.toLatin1());
  }

  auto tooLarge = std::make_shared<bool>(false);
  // Gives up as soon as a body is announced or buffered beyond the cap.
  auto check = [reply, tooLarge] {
    if (*tooLarge) return;
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (reply->bytesAvailable() <= kMaxBody && (!announced.isValid() || announced.toLongLong() <= kMaxBody)) return;
    *tooLarge = true;
    reply->abort();
  };
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, tooLarge, done, failed] {
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*tooLarge) {
      if (failed) failed(QStringLiteral("reply too large"));
    } else if (status.isValid() && !isTransportError(reply->error())) {
      HttpReply out;
      out.status = status.toInt();
      out.body = reply->readAll();
      if (done) done(out);
    } else {
      if (failed) failed(reply->errorString());
    }
    ++gEnded;
  });
}

}  // namespace platform
