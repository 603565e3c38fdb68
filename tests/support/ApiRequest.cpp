/*
 * Blocks the caller in a nested event loop until the reply finishes or 20 seconds pass, then
 * copies what arrived into a value that outlives the reply.
 */
#include "ApiRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

ApiReply sendApiRequest(QNetworkAccessManager& net, const QByteArray& method, const QUrl& url, const QString& token,
                        const QByteArray& body, const QList<QPair<QByteArray, QByteArray>>& headers) {
  QNetworkRequest request(url);
  if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
  for (const auto& h : headers) request.setRawHeader(h.first, h.second);
  if (method != "GET") request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  QNetworkReply* reply = net.sendCustomRequest(request, method, body);
  QSignalSpy done(reply, &QNetworkReply::finished);
  if (!reply->isFinished()) done.wait(20000);
  ApiReply r;
  // When no HTTP response came, as on a refused connection or a timeout, the attribute is invalid
  // and the status reads 0.
  r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  r.body = reply->readAll();
  r.json = nlohmann::ordered_json::parse(r.body.toStdString(), nullptr, false);
  reply->deleteLater();
  return r;
}
