#pragma once
// One HTTP request to a sandbox endpoint, waited for, its body read as JSON.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <nlohmann/json.hpp>

class QNetworkAccessManager;

struct ApiReply {
  int status = 0;
  QByteArray body;
  nlohmann::ordered_json json;  // discarded when the body is not JSON
};

// A token adds "Authorization: Bearer <token>"; headers come after it and may replace it.
// A request other than GET is sent as a URL-encoded form.
ApiReply sendApiRequest(QNetworkAccessManager& net, const QByteArray& method, const QUrl& url,
                        const QString& token = {}, const QByteArray& body = {},
                        const QList<QPair<QByteArray, QByteArray>>& headers = {});
